/*
 * Leads from loaded bundles to the lobby. Results arrive through Notify: CompleteBundle loads
 * tables and texts and requests a sign-in, whose outcome makes ShowButtons pick the start button
 * or the sign-in buttons. The provider buttons send the same request and rely on the same
 * messages. A successful sign-in also initializes the ads and, until it has been answered, asks
 * about reminders. OnTouchStart closes the layer and brings up the lobby.
 */
#include "screens/title/ui_title.h"

#include "data/data_manager.h"
#include "data/network/active_user_tracker.h"
#include "data/network/network_manager.h"
#include "data/push_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/popups/popup_manager.h"
#include "framework/popups/ui_pop_up.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/enum_extension.h"
#include "framework/util/util_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/grid.h"
#include "platform/ui/texture_widget.h"
#include "screens/popup/ui_character_popup.h"
#include "screens/title/ui_title_video.h"
#include "sdk/ad_sdk.h"
#include "sdk/sdk.h"
#include "services/ads_manager.h"
#include "story/art/sprite_manager.h"
#include "story/story_manager.h"

using namespace Quillmoor;
using namespace Constants;

class UILobby;
class UISetting;

REGISTER_COMPONENT(UITitle);

namespace {

using Login = SettingData::kLOGIN_TYPE;

constexpr int kTextQuit = 1035;
constexpr int kTextEndingCleared = 1514;
constexpr int kTextAskReminders = 8000;
constexpr int kTextAllow = 8001;
constexpr int kTextRefuse = 999;

void SignInByButton(Login kind) {
    PlayConfirm();
    NetworkManager::Instance().ReqSignIn(kind);
}

// Clearing IS_FIRST_CONNECTION is what keeps the question from coming back. Until an answer is
// saved the flag stays set, and the next successful sign-in asks again.
void SaveReminderAnswer(bool isAllowed) {
    DataManager& data = DataManager::Instance();
    data.SettingData().IS_FIRST_CONNECTION = false;
    data.SettingData().PUSH = isAllowed;
    BackendManager::Instance().SetPushable(isAllowed);
    data.SaveSettingData();
}

void AskAboutReminders() {
    UIPopUp* question = PoolManager::Instance().Pop<UIPopUp>();
    if (!question)
        return;
    // Shared by the refuse button and the last two callbacks of the permission request, so PUSH
    // becomes true only through the first callback.
    const Action refuse = [] { SaveReminderAnswer(false); };
    question->MainLocalText(kTextAskReminders);
    question->LeftButtonLocalSetting(kTextRefuse, UIPopUp::kCancelStyle, refuse);
    question->RightButtonLocalSetting(kTextAllow, UIPopUp::kConfirmStyle, [refuse] {
        PushManager::Instance().RequestPushPermissionAndroid([] { SaveReminderAnswer(true); }, refuse, refuse);
    });
    question->Show();
}

} // namespace

void UITitle::Initialization() {
    QLayer::Initialization();
    m_RootOfButtons->SetActive(false);
    m_RootOfBtnGoogle->SetActive(true);
    m_RootOfBtnApple->SetActive(false);
    // Laid out after the buttons are switched, so that the grid works on the final set.
    m_GridOfSignIn->Reposition();
    SoundManager::Instance().PlayBGM(kBGM::INTRO);
    m_TitleVideo->Initialization();
    SpriteManager::Instance().UpdateLogoTexture(*m_TextureOfLogo);
}

void UITitle::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::SignInSuccess: SignInSuccess(); break;
    case kNOTIFY::SignInFailure: SignInFailure(); break;
    case kNOTIFY::CompleteBundle: CompleteBundle(); break;
    // Handled like a fresh sign-in, so the start button shows again, with a notice added.
    case kNOTIFY::ClearEnding:
        SignInSuccess();
        PopupManager::Instance().ShowPopup(kTextEndingCleared, true);
        break;
    }
}

void UITitle::OnEscapeEvent() {
    PopupManager::Instance().ShowLocalYesNoPopup(kTextQuit, false, [] { UtilManager::Instance().KillApp(); });
}

void UITitle::CompleteBundle() {
    TableManager::Instance().LoadDefaultBundles();
    TextManager::Instance().LoadBundleTextFile(kBUNDLE::Scripts, "Scripts/STRING_SERVER", ".json", true);

    const SettingData& settings = DataManager::Instance().SettingData();
    // A first connection tries Google whatever LOGIN_TYPE holds. Later ones repeat the saved kind,
    // and None sends no request but shows the sign-in buttons.
    const Login kind = settings.IS_FIRST_CONNECTION ? Login::Google : settings.LOGIN_TYPE;
    if (kind == Login::None)
        SignInFailure();
    else
        NetworkManager::Instance().ReqSignIn(kind);
}

void UITitle::SignInSuccess() {
    ShowButtons(true);
    DataManager& data = DataManager::Instance();
    // The opt-out reaches the ad SDK before AdsManager is initialized below. Without user data
    // these settings are left alone.
    if (data.UserData() && data.UserData()->IS_DO_NOT_SELL) {
        Sdk::Current().ads->SetHasUserConsent(false);
        Sdk::Current().ads->SetDoNotSell(true);
    }
    AdsManager::Instance().Initialization();
    if (data.SettingData().IS_FIRST_CONNECTION)
        AskAboutReminders();
}

void UITitle::ShowButtons(bool isSignedIn) {
    // Initialization hid this shared root, so it is switched on whichever group is to show.
    m_RootOfButtons->SetActive(true);
    m_RootOfSignInButtons->SetActive(!isSignedIn);
    m_RootOfBtnTouchToStart->SetActive(isSignedIn);
}

void UITitle::OnTouchGoogle() {
    SignInByButton(Login::Google);
}

void UITitle::OnTouchFacebook() {
    SignInByButton(Login::Facebook);
}

void UITitle::OnTouchTwitter() {
    SignInByButton(Login::Twitter);
}

void UITitle::OnTouchApple() {
    SignInByButton(Login::Apple);
}

void UITitle::OnTouchGuest() {
    PlayConfirm();
    // Unlike the other sign-in buttons, this one sends no request itself.
    UICharacterPopup::Open(UICharacterPopup::kNOTIFY::GuestSignIn);
}

void UITitle::OnTouchSetting() {
    PlayConfirm();
    GameManager::Instance().Push<UISetting>(kTEMPLATE_UI_SETTING);
}

void UITitle::OnTouchStart() {
    GameManager& game = GameManager::Instance();
    // A lobby that already exists is shown again, and the setup below is skipped.
    if (game.HasKey<UILobby>()) {
        Close();
        game.Show<UILobby>();
        return;
    }
    PushManager::Instance().Initialization();
    StoryManager::Instance().LoadDefaultResources();
    StoryManager::Instance().UpdateVibrate();
    ActiveUserTracker::Instance().CheckActiveTime();
    Close();
    game.Push<UILobby>(kTEMPLATE_UI_LOBBY);
}
