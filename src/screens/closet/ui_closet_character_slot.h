/*
 * Ties one button to one character, and keeps the mark and the scale that tell the chosen button
 * from the rest.
 */
#pragma once

#include "data/constants.h"
#include "framework/objects/q_object.h"

class Sprite;

/// A button that turns the closet to one character's costumes.
class UIClosetCharacterSlot final : public Quillmoor::QObject {
public:
    [[nodiscard]] kCHARACTER Character() const { return m_Character; }
    void UpdateEnable(bool isEnable);
    void OnTouch();

private:
    static constexpr float kSelectedScale = 1.2f;

    kCHARACTER m_Character = kCHARACTER::Player;
    Ref<Sprite> m_SpriteOfEnable;

    // These names must match the members above, or the class does not compile.
    BOOST_DESCRIBE_CLASS(UIClosetCharacterSlot, (QObject), (OnTouch), (), (m_Character, m_SpriteOfEnable))
};
