#pragma once

#include "framework/objects/q_layer.h"

class Grid;
class ScrollView;
class UILanguageSlot;

/// The list of languages. Confirming another than the one in use saves it and restarts the game softly.
class UILanguagePopup final : public Quillmoor::QLayer {
public:
    void Initialization() override;
    void OnTouchConfirm();
    void OnEscapeEvent() override { Close(); }
    void DisposeObject() override;

private:
    void SelectLanguage(const std::string& language);
    void ChangeLanguage() const;

    Ref<ScrollView> m_ScrollViewOfLanguage;
    Ref<Grid> m_GridOfLanguage;
    std::string m_CurrentSystemLanguage;
    std::string m_SelectSystemLanguage;
    std::vector<Ref<UILanguageSlot>> m_ListOfBtnLanguageSlot;

    BOOST_DESCRIBE_CLASS(UILanguagePopup, (QLayer), (OnTouchConfirm), (), (m_ScrollViewOfLanguage, m_GridOfLanguage))
};
