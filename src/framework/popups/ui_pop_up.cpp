#include "framework/popups/ui_pop_up.h"

#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/popups/ui_pop_up_button.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/scene/template.h"
#include "platform/ui/label.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIPopUp);

void UIPopUp::MainStringText(const std::string& text) {
    m_LabelText->SetText(text);
}

void UIPopUp::MainLocalText(int code) {
    MainStringText(LocalText(code));
}

void UIPopUp::MainBundleText(int code) {
    MainStringText(BundleText(code));
}

void UIPopUp::ButtonStringSetting(const std::string& text, int spriteIndex, Action callback) {
    AddButton(m_OneButtonPos, text, spriteIndex, std::move(callback));
}

void UIPopUp::ButtonLocalSetting(int code, int spriteIndex, Action callback) {
    ButtonStringSetting(LocalText(code), spriteIndex, std::move(callback));
}

void UIPopUp::ButtonBundleSetting(int code, int spriteIndex, Action callback) {
    ButtonStringSetting(BundleText(code), spriteIndex, std::move(callback));
}

void UIPopUp::LeftButtonStringSetting(const std::string& text, int spriteIndex, Action callback) {
    AddButton(m_TwoButtonPos.front(), text, spriteIndex, std::move(callback));
}

void UIPopUp::LeftButtonLocalSetting(int code, int spriteIndex, Action callback) {
    LeftButtonStringSetting(LocalText(code), spriteIndex, std::move(callback));
}

void UIPopUp::LeftButtonBundleSetting(int code, int spriteIndex, Action callback) {
    LeftButtonStringSetting(BundleText(code), spriteIndex, std::move(callback));
}

void UIPopUp::RightButtonStringSetting(const std::string& text, int spriteIndex, Action callback) {
    AddButton(m_TwoButtonPos.back(), text, spriteIndex, std::move(callback));
}

void UIPopUp::RightButtonLocalSetting(int code, int spriteIndex, Action callback) {
    RightButtonStringSetting(LocalText(code), spriteIndex, std::move(callback));
}

void UIPopUp::RightButtonBundleSetting(int code, int spriteIndex, Action callback) {
    RightButtonStringSetting(BundleText(code), spriteIndex, std::move(callback));
}

void UIPopUp::AddButton(const Vec3& position, const std::string& text, int spriteIndex, Action callback) {
    PoolManager& pools = PoolManager::Instance();
    pools.Create<UIPopUpButton>(m_ButtonTemplate, 1);
    if (auto* button = pools.Pop<UIPopUpButton>(m_ButtonParent ? m_ButtonParent.Get() : &GetNode())) {
        button->UpdateUI(position, text, spriteIndex, std::move(callback), Tied([this] { DisposeObject(); }));
        button->Show();
        m_ButtonList.emplace_back(button);
    }
}

void UIPopUp::Show() {
    GameManager::Instance().AddPopup(*this);
    Initialization();
    QLayer::Show();
}

void UIPopUp::OnEscapeEvent() {
    if (m_IsDontEscapeEvent)
        return;
    const Action close = Tied([this] { DisposeObject(); });
    RunOnce(m_EscapeCallback);
    close();
}

void UIPopUp::DisposeObject() {
    RunOnce(m_DisposeCallback);
    m_IsDontEscapeEvent = false;
    m_EscapeCallback = nullptr;
    GameManager::Instance().RemovePopup(*this);
    GameManager::DisposeObjectList(m_ButtonList);
    PoolManager::Instance().Push<UIPopUp>(this);
    RunOnce(m_ExitCallback);
}
