#pragma once

#include "framework/objects/q_layer.h"

class Button;
class Label;
class Sprite;

/// One look of a pop-up's button.
struct UIPopUpSpriteButtonData {
    std::string m_ButtonSpriteName;
    int m_SpriteIndex = 0;
    std::string m_Explain;
    /// Of the caption.
    float m_PosX = 0;
    Color m_FontColor;
    Color m_FontEffectColor;
};
BOOST_DESCRIBE_STRUCT(UIPopUpSpriteButtonData, (),
                      (m_ButtonSpriteName, m_SpriteIndex, m_Explain, m_PosX, m_FontColor, m_FontEffectColor))

/// A pooled button of the message box.
class UIPopUpButton final : public Quillmoor::QLayer {
public:
    /// `spriteIndex` is a position in the template's list of looks.
    void UpdateUI(const Vec3& pos, const std::string& text, int spriteIndex, Action callback, Action popUpExit);
    /// The callback runs while the box is still shown, so it may open the next one.
    void OnTouchButton();
    void DisposeObject() override;

private:
    Ref<Button> m_Button;
    Ref<Label> m_ButtonLabelText;
    Ref<Sprite> m_ButtonSprite;
    Action m_PopUpExit, m_Callback;
    std::vector<UIPopUpSpriteButtonData> m_ButtonSpriteList;

    BOOST_DESCRIBE_CLASS(UIPopUpButton, (QLayer), (OnTouchButton), (),
                         (m_Button, m_ButtonLabelText, m_ButtonSprite, m_ButtonSpriteList))
};
