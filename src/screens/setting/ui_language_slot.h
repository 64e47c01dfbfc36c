#pragma once

#include "framework/objects/q_object.h"

class Label;
class Sprite;

/// A pooled button of the language list. That of the language in use sorts first, and cannot be picked.
class UILanguageSlot final : public Quillmoor::QObject {
public:
    using Callback = std::function<void(const std::string& language)>;

    void UpdateUI(bool isCurrent, std::string language, Callback callback);
    /// Lights up if this is the button of that language, and goes out otherwise.
    void ShowPick(std::string_view language) { SetSelected(language == m_Language); }
    void OnTouchLanguage();
    void DisposeObject() override;

private:
    static constexpr const char* kACTIVE_LANGUAGE_BTN_IMAGE_NAME = "bt_purple";
    static constexpr const char* kDEACTIVE_LANGUAGE_BTN_IMAGE_NAME = "bt_gray";

    void SetSelected(bool isSelect);

    Ref<Label> m_LabelOfLanguage;
    Ref<Sprite> m_SpriteOfBtnBG;
    std::string m_Language;
    bool m_IsCurrent = false;
    Callback m_Callback;

    BOOST_DESCRIBE_CLASS(UILanguageSlot, (QObject), (OnTouchLanguage), (), (m_LabelOfLanguage, m_SpriteOfBtnBG))
};
