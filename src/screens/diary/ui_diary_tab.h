#pragma once

#include "framework/objects/q_object.h"

class Sprite;
class Toggle;

/// A character's pooled tab in the diary.
class UIDiaryTab final : public Quillmoor::QObject {
public:
    void UpdateUI(int characterIndex);
    void DisposeObject() override;

    [[nodiscard]] int CharacterIndex() const { return m_CharacterIndex; }
    [[nodiscard]] bool IsOn() const;
    void SetOn(bool isOn);

    /// The toggles have switched by now, so a refusal has to switch them back.
    void OnTouch();

private:
    Ref<Toggle> m_Toggle;
    Ref<Sprite> m_SpriteOfInactive, m_SpriteOfActive;
    int m_CharacterIndex = 0;

    BOOST_DESCRIBE_CLASS(UIDiaryTab, (QObject), (OnTouch), (), (m_Toggle, m_SpriteOfInactive, m_SpriteOfActive))
};
