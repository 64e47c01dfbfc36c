/*
 * Loads the stored settings into sliders and switches, applies each change as the player makes it,
 * and starts the account and story actions. Push and vibration pass through one update method
 * each, which keeps the member, the stored setting and the check mark equal. Resetting the story,
 * signing out and dropping the account are each confirmed in a popup first. What follows the
 * confirmation lives in free functions that do not touch the screen object, so they do not depend
 * on it still being there.
 */
#include "screens/setting/ui_setting.h"

#include "data/data_manager.h"
#include "data/network/active_user_tracker.h"
#include "data/network/network_manager.h"
#include "data/push_manager.h"
#include "data/sounds.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/popups/popup_manager.h"
#include "framework/popups/ui_pop_up.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "screens/common/refusal.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/ui_story_progress.h"
#include "screens/room/ui_room.h"
#include "screens/setting/soft_restart.h"
#include "screens/setting/ui_account_link.h"
#include "screens/setting/ui_language_popup.h"
#include "screens/setting/web_pages.h"
#include "sdk/ad_sdk.h"
#include "sdk/sdk.h"
#include "story/story_manager.h"

using namespace Quillmoor;
using namespace Constants;

REGISTER_COMPONENT(UISetting);

namespace {

using Login = SettingData::kLOGIN_TYPE;

constexpr int kTextCancel = 999;
constexpr int kTextOk = 1000;
constexpr int kTextAskReset = 2056;
constexpr int kTextAskDropAccount = 2063;
constexpr int kTextSupportAddress = 7501;
constexpr int kTextSupportSubject = 7502;
constexpr int kTextsOfSupportBody[]{7503, 7504, 7505};
constexpr int kTextAskSignOut = 10027;
constexpr int kTextSwitchedOff = 10053;
constexpr int kTextSwitchedOn = 10054;
constexpr int kTextAskDoNotSell = 10059;
constexpr int kTextAskPersonalAd = 10062;

SettingData& Settings() {
    return DataManager::Instance().SettingData();
}

void SaveSettings() {
    DataManager::Instance().SaveSettingData();
}

bool HasPlayer() {
    return DataManager::Instance().UserData() != nullptr;
}

// Needs a loaded player and no story being played. It is asked once for the look of the button and
// again on the touch, so the touch does not rely on what held when the screen opened.
bool CanResetStory() {
    return HasPlayer() && !StoryManager::Instance().IsPlay();
}

// One slider stands for both kinds of effect, so the two volumes have to be set together or story
// effects would ignore it.
void SetEffectVolumes(float volume) {
    SoundManager::Instance().SetEffectVolume(volume);
    SoundManager::Instance().SetStoryEffectVolume(volume);
}

void ResetStory() {
    // The screens are told to redraw from the request's callback, not when the button is pressed.
    // The settings screen is popped by type and last, which spares the callback a pointer to it.
    NetworkManager::Instance().ReqResetStory([] {
        GameManager& game = GameManager::Instance();
        game.Notify<UILobby>(UILobby::kNOTIFY::UpdateStoryButton);
        game.Notify<UILobby>(UILobby::kNOTIFY::UpdatePackageGrid);
        game.Notify<UIStoryProgress>(UIStoryProgress::kNOTIFY::UpdateProgress);
        game.Notify<UIRoom>(UIRoom::kNOTIFY::UpdateThumbnail);
        game.Notify<UIRoom>(UIRoom::kNOTIFY::UpdateFavor);
        game.Pop<UISetting>();
    });
}

// Shared by signing out and by dropping the account. The login type is cleared and saved before
// the restart, so that the restart finds settings that name no login.
void SignOutAndRestart() {
    BackendManager::Instance().SignOut();
    ActiveUserTracker::Instance().DisposeObject();
    Settings().LOGIN_TYPE = Login::None;
    SaveSettings();
    RestartSoftly();
}

} // namespace

void UISetting::Initialization() {
    QLayer::Initialization();
    m_RootOfDefaultAOS->SetActive(true);
    m_RootOfDefaultIOS->SetActive(false);
    m_RootOfPrivacyAOS->SetActive(true);
    m_RootOfPrivacyIOS->SetActive(false);

    const SettingData& settings = Settings();
    m_IsPersonalAd = settings.IS_PERSONAL_AD;
    m_SliderOfBGMVol->SetValue(settings.BGM_VOLUMN);
    m_SliderOfSFXVol->SetValue(settings.SFX_VOLUMN);
    // These two do more than draw: merely opening the screen saves the same values again and hands
    // the push state to the backend.
    UpdatePush(settings.PUSH);
    UpdateVibrate(settings.VIB);
    ApplyVolumes();

    const bool isGuest = settings.LOGIN_TYPE == Login::Guest;
    SetRefusedLook(*m_SpriteOfAosAccountLink, *m_LabelOfAosAccountLink, !isGuest);
    SetRefusedLook(*m_SpriteOfIosAccountLink, *m_LabelOfIosAccountLink, !isGuest);
    SetRefusedLook(*m_SpriteOfResetButton, *m_LabelOfResetButton, !CanResetStory());

    m_RootOfPersonalAdInfo->SetActive(false);
    // Draws from m_IsPersonalAd, which therefore has to be read from the settings beforehand.
    UpdatePersonalAd(true);
    OnTouchDefault();
}

void UISetting::OnEscapeEvent() {
    Close();
}

void UISetting::DisposeObject() {
    // The sliders are the only place that holds the new volumes, so they are read before the base
    // class disposes of the layer.
    Settings().BGM_VOLUMN = m_SliderOfBGMVol->Value();
    Settings().SFX_VOLUMN = m_SliderOfSFXVol->Value();
    SaveSettings();
    StoryManager::Instance().UpdateVibrate();
    ApplyVolumes();
    QLayer::DisposeObject();
}

void UISetting::OnTouchDefault() {
    ShowTab(false);
}

void UISetting::OnTouchBGM() {
    PlayConfirm();
    SoundManager::Instance().SetBGMVolume(m_SliderOfBGMVol->Value());
}

void UISetting::OnTouchSFX() {
    PlayConfirm();
    SetEffectVolumes(m_SliderOfSFXVol->Value());
}

void UISetting::OnTouchPush() {
    // Switching off needs no permission and takes effect at once. Switching on waits for the
    // answer to the permission request, and until then the switch keeps its old state.
    if (m_IsActivePush)
        return UpdatePush(false);
    // The same action serves both of the outcomes that are not a grant, so either one stores and
    // shows the switch as off.
    const Action refused = Tied([this] { UpdatePush(false); });
    PushManager::Instance().RequestPushPermissionAndroid(Tied([this] { UpdatePush(true); }), refused, refused);
}

void UISetting::OnTouchVIB() {
    UpdateVibrate(!m_IsActiveVib);
}

void UISetting::OnTouchLanguage() {
    PlayConfirm();
    GameManager::Instance().Push<UILanguagePopup>(kTEMPLATE_UI_LANGUAGE_POPUP);
}

void UISetting::OnTouchAccountLink() {
    const Login kind = Settings().LOGIN_TYPE;
    if (Allow(kind == Login::None || kind == Login::Guest))
        GameManager::Instance().Push<UIAccountLink>(kTEMPLATE_UI_ACCOUNT_LINK);
}

void UISetting::OnTouchInquiry() {
    PlayConfirm();
    std::string body;
    // The texts are joined with nothing between them, so any line break has to be part of the
    // texts.
    for (const int code : kTextsOfSupportBody)
        body += BundleText(code);
    // Without server data the mail can still be written, with 0 in place of the bundle version.
    const ServerData* server = DataManager::Instance().ServerData();
    UtilManager::Instance().SendToMail(BundleText(kTextSupportAddress), BundleText(kTextSupportSubject), body,
                                       BackendManager::Instance().GetUUID(), EnumName(Settings().LOGIN_TYPE),
                                       server ? server->VERSION.BUNDLE_VERSION : 0);
}

void UISetting::OnTouchReset() {
    if (!Allow(CanResetStory()))
        return;
    // If the pool hands out no popup, nothing is asked and nothing is reset.
    if (UIPopUp* question = PoolManager::Instance().Pop<UIPopUp>()) {
        question->MainBundleText(kTextAskReset);
        question->LeftButtonBundleSetting(kTextCancel, UIPopUp::kCancelStyle, {});
        question->RightButtonBundleSetting(kTextOk, UIPopUp::kConfirmStyle, ResetStory);
        question->Show();
    }
}

void UISetting::OnTouchSignOut() {
    PlayConfirm();
    PopupManager::Instance().ShowLocalYesNoPopup(kTextAskSignOut, false, SignOutAndRestart);
}

void UISetting::OnTouchDropAccount() {
    if (Allow(HasPlayer())) {
        // SignOutAndRestart is handed to the request as its callback rather than called here, so
        // the local sign-out does not run ahead of the request.
        PopupManager::Instance().ShowYesNoPopup(kTextAskDropAccount,
                                                [] { NetworkManager::Instance().ReqDropAccount(SignOutAndRestart); });
    }
}

void UISetting::OnTouchPrivacy() {
    ShowTab(true);
}

void UISetting::OnTouchPersonalAdInfo() {
    m_RootOfPersonalAdInfo->SetActive(!m_RootOfPersonalAdInfo->IsActive());
}

void UISetting::OnTouchPersonalAd() {
    // One action flips the switch in both directions. Withdrawing consent runs it straight away,
    // while giving consent leaves it to the popup, so the member stays false until the player
    // agrees.
    const Action flip = Tied([this] {
        m_IsPersonalAd = !m_IsPersonalAd;
        UpdatePersonalAd(false);
    });
    if (m_IsPersonalAd)
        flip();
    else
        PopupManager::Instance().ShowYesNoPopup(kTextAskPersonalAd, flip);
}

void UISetting::OnTouchDoNotSell() {
    PopupManager::Instance().ShowYesNoPopup(kTextAskDoNotSell, OpenDoNotSellPage);
}

void UISetting::OnTouchToS() {
    OpenPrivacyPage();
}

void UISetting::OnTouchPrivacyPolicy() {
    OpenPrivacyPage();
}

// One flag drives both tabs, so exactly one content root is active afterwards.
void UISetting::ShowTab(bool isPrivacy) {
    m_SpriteOfBtnDefault->SetSpriteName(isPrivacy ? "tab_off" : "tab_on");
    m_SpriteOfBtnPrivacy->SetSpriteName(isPrivacy ? "tab_on" : "tab_off");
    m_RootOfDefault->SetActive(!isPrivacy);
    m_RootOfPrivacy->SetActive(isPrivacy);
}

void UISetting::ApplyVolumes() const {
    SoundManager::Instance().SetBGMVolume(m_SliderOfBGMVol->Value());
    SetEffectVolumes(m_SliderOfSFXVol->Value());
}

void UISetting::UpdatePush(bool isOn) {
    // The member and the setting change in one step; the member is what the next touch reads to
    // choose the direction.
    Settings().PUSH = m_IsActivePush = isOn;
    SaveSettings();
    m_RootOfCheckPush->SetActive(isOn);
    BackendManager::Instance().SetPushable(isOn);
}

void UISetting::UpdateVibrate(bool isOn) {
    Settings().VIB = m_IsActiveVib = isOn;
    SaveSettings();
    m_RootOfCheckVibrate->SetActive(isOn);
    // Comes after VIB has been stored, since the call itself carries no value.
    StoryManager::Instance().UpdateVibrate();
}

void UISetting::UpdatePersonalAd(bool isInit) {
    m_RootOfActivePersonalAd->SetActive(m_IsPersonalAd);
    m_RootOfDeactivePersonalAd->SetActive(!m_IsPersonalAd);
    m_LabelOfPersonalAd->SetText(BundleText(m_IsPersonalAd ? kTextSwitchedOn : kTextSwitchedOff));
    // On opening, the value has just come from the settings, so there is nothing new to save or to
    // tell the ad SDK.
    if (isInit)
        return;
    Sdk::Current().ads->SetHasUserConsent(m_IsPersonalAd);
    Settings().IS_PERSONAL_AD = m_IsPersonalAd;
    SaveSettings();
}
