/*
 * Lists the languages, remembers the one picked and applies it on confirmation. A touched slot
 * reports its language to SelectLanguage, which only records and marks it; ChangeLanguage compares
 * it with the language in use, saves it and restarts the game.
 */
#include "screens/setting/ui_language_popup.h"

#include "data/data_manager.h"
#include "data/sounds.h"
#include "framework/text/localization_settings.h"
#include "platform/scene/register.h"
#include "platform/ui/scroll_view.h"
#include "screens/common/cells.h"
#include "screens/setting/soft_restart.h"
#include "screens/setting/ui_language_slot.h"
#include "services/backend_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UILanguagePopup);

void UILanguagePopup::Initialization() {
    QLayer::Initialization();
    PoolManager::Instance().Create<UILanguageSlot>(Constants::kTEMPLATE_UI_LANGUAGE_SLOT, 1);
    const LocalizationSettings& localization = LocalizationSettings::Instance();
    // Both start out equal, so confirming without a pick changes nothing.
    m_SelectSystemLanguage = m_CurrentSystemLanguage = localization.GetCurrentLanguage();

    const auto pick = Tied([this](const std::string& language) { SelectLanguage(language); });
    const auto fill = [&](UILanguageSlot& slot, const std::string& language) {
        slot.UpdateUI(language == m_CurrentSystemLanguage, language, pick);
    };
    FillGrid<UILanguageSlot>(m_ListOfBtnLanguageSlot, *m_GridOfLanguage, localization.GetLanguageNames(), fill);
    m_ScrollViewOfLanguage->ResetPosition();
}

void UILanguagePopup::OnTouchConfirm() {
    PlayConfirm();
    ChangeLanguage();
}

void UILanguagePopup::DisposeObject() {
    GameManager::DisposeObjectList(m_ListOfBtnLanguageSlot);
    QLayer::DisposeObject();
}

void UILanguagePopup::SelectLanguage(const std::string& language) {
    m_SelectSystemLanguage = language;
    // Every slot is told the new pick, not just the touched one, so that the mark can move from
    // one to the other.
    for (UILanguageSlot* slot : m_ListOfBtnLanguageSlot)
        slot->ShowPick(language);
}

void UILanguagePopup::ChangeLanguage() const {
    PlayConfirm();
    if (m_SelectSystemLanguage == m_CurrentSystemLanguage)
        return;
    // Each language has a messaging topic of its own.
    BackendManager::Instance().SetPushable(false);
    LocalizationSettings::Instance().SetLanguage(m_SelectSystemLanguage);
    // Push is turned on again only under the new language, and only if the player's PUSH setting
    // says so.
    BackendManager::Instance().SetPushable(DataManager::Instance().SettingData().PUSH);
    // The restart comes last because it closes this popup too.
    RestartSoftly();
}
