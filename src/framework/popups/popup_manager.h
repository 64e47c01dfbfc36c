#pragma once

#include "framework/objects/singleton.h"

class UIPopUp;

/// Shows the common message boxes in one call. "Local" forms take a built-in text code, the others a downloaded one.
/// The back key acts as OK, or as No, unless `isDontEscapeEvent` is set. Any callback may be empty.
class PopupManager final : public Quillmoor::SingletonObject<PopupManager> {
public:
    [[nodiscard]] int GetBtnConfirmTextCode() const { return m_BtnConfirmTextCode; }
    [[nodiscard]] int GetBtnCancelTextCode() const { return m_BtnCencelTextCode; }
    void SetBtnText(int confirmTextCode, int cancelTextCode);
    void SetBtnSFX(std::string confirmSFX, std::string cancelSFX);
    void SetShowSFX(std::string showSFX) { m_ShowSFX = std::move(showSFX); }

    void ShowLocalPopup(int localTextCode, bool isDontEscapeEvent, Action confirmCallback = {});
    void ShowPopup(int bundleTextCode, bool isDontEscapeEvent, Action confirmCallback = {});
    void ShowPopup(const std::string& text, bool isDontEscapeEvent, Action confirmCallback = {});

    void ShowLocalYesNoPopup(int localTextCode, bool isDontEscapeEvent, Action confirmCallback,
                             Action cancelCallback = {});
    void ShowLocalYesNoPopup(const std::string& text, bool isDontEscapeEvent, Action confirmCallback,
                             Action cancelCallback = {});
    void ShowYesNoPopup(int bundleTextCode, Action confirmCallback, Action cancelCallback = {});
    void ShowYesNoPopup(const std::string& text, Action confirmCallback, Action cancelCallback = {});
    /// Yes runs `exitCallback` only after the box has closed.
    void ShowExitYesNoPopup(int bundleTextCode, Action exitCallback, Action cancelCallback = {});

private:
    [[nodiscard]] UIPopUp* Take(const std::string& text) const;
    void ShowWithYesAndNo(UIPopUp& popup, Action yes, Action cancelCallback) const;

    int m_BtnConfirmTextCode = 1000;
    std::string m_BtnConfirmSFX;
    int m_BtnCencelTextCode = 999;
    std::string m_BtnCancelSFX;
    std::string m_ShowSFX;
};
