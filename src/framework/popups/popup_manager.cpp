#include "framework/popups/popup_manager.h"

#include "base/log.h"
#include "framework/pools/pool_manager.h"
#include "framework/popups/ui_pop_up.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"

using namespace Quillmoor;

namespace {

Action WithSound(std::string sound, Action callback) {
    return [sound = std::move(sound), callback = std::move(callback)] {
        SoundManager::Instance().PlayEffect(sound);
        RunIfSet(callback);
    };
}

} // namespace

void PopupManager::SetBtnText(int confirmTextCode, int cancelTextCode) {
    m_BtnConfirmTextCode = confirmTextCode;
    m_BtnCencelTextCode = cancelTextCode;
}

void PopupManager::SetBtnSFX(std::string confirmSFX, std::string cancelSFX) {
    m_BtnConfirmSFX = std::move(confirmSFX);
    m_BtnCancelSFX = std::move(cancelSFX);
}

void PopupManager::ShowLocalPopup(int localTextCode, bool isDontEscapeEvent, Action confirmCallback) {
    ShowPopup(LocalText(localTextCode), isDontEscapeEvent, std::move(confirmCallback));
}

void PopupManager::ShowPopup(int bundleTextCode, bool isDontEscapeEvent, Action confirmCallback) {
    ShowPopup(BundleText(bundleTextCode), isDontEscapeEvent, std::move(confirmCallback));
}

void PopupManager::ShowPopup(const std::string& text, bool isDontEscapeEvent, Action confirmCallback) {
    UIPopUp* popup = Take(text);
    if (!popup)
        return;
    const Action ok = WithSound(m_BtnConfirmSFX, std::move(confirmCallback));
    popup->ButtonLocalSetting(m_BtnConfirmTextCode, UIPopUp::kConfirmStyle, ok);
    popup->DontEscapeEvent(isDontEscapeEvent);
    popup->EscapeEventSetting(ok);
    popup->Show();
}

void PopupManager::ShowLocalYesNoPopup(int localTextCode, bool isDontEscapeEvent, Action confirmCallback,
                                       Action cancelCallback) {
    ShowLocalYesNoPopup(LocalText(localTextCode), isDontEscapeEvent, std::move(confirmCallback),
                        std::move(cancelCallback));
}

void PopupManager::ShowLocalYesNoPopup(const std::string& text, bool isDontEscapeEvent, Action confirmCallback,
                                       Action cancelCallback) {
    if (UIPopUp* popup = Take(text)) {
        popup->DontEscapeEvent(isDontEscapeEvent);
        ShowWithYesAndNo(*popup, WithSound(m_BtnConfirmSFX, std::move(confirmCallback)), std::move(cancelCallback));
    }
}

void PopupManager::ShowYesNoPopup(int bundleTextCode, Action confirmCallback, Action cancelCallback) {
    ShowYesNoPopup(BundleText(bundleTextCode), std::move(confirmCallback), std::move(cancelCallback));
}

void PopupManager::ShowYesNoPopup(const std::string& text, Action confirmCallback, Action cancelCallback) {
    ShowLocalYesNoPopup(text, false, std::move(confirmCallback), std::move(cancelCallback));
}

void PopupManager::ShowExitYesNoPopup(int bundleTextCode, Action exitCallback, Action cancelCallback) {
    if (UIPopUp* popup = Take(BundleText(bundleTextCode))) {
        const Action armExit = [popup, exit = std::move(exitCallback)] { popup->ExitEventSetting(exit); };
        ShowWithYesAndNo(*popup, popup->Tied(armExit), std::move(cancelCallback));
    }
}

UIPopUp* PopupManager::Take(const std::string& text) const {
    SoundManager::Instance().PlayEffect(m_ShowSFX);
    UIPopUp* popup = PoolManager::Instance().Pop<UIPopUp>();
    if (popup)
        popup->MainStringText(text);
    else
        Log::Error("There is no pop-up to say \"{0}\"", text);
    return popup;
}

void PopupManager::ShowWithYesAndNo(UIPopUp& popup, Action yes, Action cancelCallback) const {
    const Action no = WithSound(m_BtnCancelSFX, std::move(cancelCallback));
    popup.LeftButtonLocalSetting(m_BtnCencelTextCode, UIPopUp::kCancelStyle, no);
    popup.RightButtonLocalSetting(m_BtnConfirmTextCode, UIPopUp::kConfirmStyle, std::move(yes));
    popup.EscapeEventSetting(no);
    popup.Show();
}
