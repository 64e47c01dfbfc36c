#pragma once

#include "framework/objects/q_object.h"
#include "story/art/sprite_manager.h"

class Label;
class Sprite;

/// A pooled button of the character pop-up, whose kind decides its look and its sound.
class UICustomButton final : public Quillmoor::QObject {
public:
    /// `isBundle` says that `textCode` is a downloaded text, not a built-in one.
    void UpdateUI(SpriteManager::kBUTTON buttonType, int textCode, bool isBundle, Action callback);
    void OnTouch();
    void DisposeObject() override;

private:
    Ref<Sprite> m_Sprite;
    Ref<Label> m_Label;
    Action m_Callback;
    SpriteManager::kBUTTON m_ButtonType = SpriteManager::kBUTTON::Disable;

    BOOST_DESCRIBE_CLASS(UICustomButton, (QObject), (OnTouch), (), (m_Sprite, m_Label))
};
