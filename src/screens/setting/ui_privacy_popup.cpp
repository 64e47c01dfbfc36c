/*
 * Collects an age and an ad choice in members and writes both to the settings only when the player
 * continues. The age comes back from a second popup through SetAge, and continuing without one
 * shows a toast and saves nothing.
 */
#include "screens/setting/ui_privacy_popup.h"

#include "data/constants.h"
#include "data/data_manager.h"
#include "framework/components/ui_toast.h"
#include "framework/layers/game_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/setting/ui_age_popup.h"
#include "screens/setting/web_pages.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIPrivacyPopup);

namespace {

constexpr int kTextAgeMissing = 10060;
constexpr int kOldestChild = 15;

} // namespace

void UIPrivacyPopup::Initialization() {
    QLayer::Initialization();
    m_RootOfCheckPersonalAd->SetActive(false);
}

void UIPrivacyPopup::OnTouchAge() {
    const auto fill = [this](UIAgePopup& picker) { picker.UpdateUI(Tied([this](int age) { SetAge(age); }), m_Age); };
    GameManager::Instance().Push<UIAgePopup>(fill, Constants::kTEMPLATE_UI_POPUP_AGE);
}

void UIPrivacyPopup::OnTouchPersonalAd() {
    m_IsPersonalAd = !m_IsPersonalAd;
    m_RootOfCheckPersonalAd->SetActive(m_IsPersonalAd);
}

void UIPrivacyPopup::OnTouchTermOfService() {
    OpenPrivacyPage();
}

void UIPrivacyPopup::OnTouchPrivacyPolicy() {
    OpenPrivacyPage();
}

void UIPrivacyPopup::OnTouchContinue() {
    if (m_Age == kNoAge)
        return UIToast::OpenLocal(kTextAgeMissing);
    // The current age goes along with the callback, so a second visit to the picker starts from
    // the earlier answer or from kNoAge.
    SettingData& settings = DataManager::Instance().SettingData();
    settings.AGE = m_Age;
    // The tick alone does not decide: at 15 consent is stored as false even when ticked, while at
    // 16 the tick counts. IS_DO_NOT_SELL is then the exact opposite.
    settings.IS_PERSONAL_AD = m_IsPersonalAd && m_Age > kOldestChild;
    settings.IS_DO_NOT_SELL = !settings.IS_PERSONAL_AD;
    DataManager::Instance().SaveSettingData();
    Close();
}

void UIPrivacyPopup::SetAge(int age) {
    m_LabelOfAge->SetText(std::to_string(age));
    // Zero and below become kNoAge, the one value OnTouchContinue tests. The gray button is only a
    // look and does not block the touch.
    m_Age = age > 0 ? age : kNoAge;
    m_SpriteOfBtnContinue->SetSpriteName(age > 0 ? "bt_purple" : "bt_gray");
}
