/*
 * Brings the game up in stages from a single scene object. OnCreate sets up the base managers,
 * DefaultInit loads local texts and settings, and InitToReady waits for the backend check before
 * StartGame opens the first screens. ReStart clears the state and then reuses DefaultInit and
 * StartGame, so whatever those two set up has to bear being run again.
 */
#include "screens/startup/initialization.h"

#include "data/constants.h"
#include "data/data_manager.h"
#include "framework/bundles/bundle_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/popups/popup_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "platform/device/device.h"
#include "platform/scene/register.h"
#include "platform/scene/template.h"
#include "sdk/sdk.h"
#include "services/ads_manager.h"
#include "services/attribution_manager.h"
#include "services/backend_manager.h"
#include "services/init_game_services.h"
#include "services/offerwall_manager.h"
#include "services/social_manager.h"
#include "story/story_manager.h"

using namespace Quillmoor;
using namespace Constants;

namespace Quillmoor {
class UIToast;
}
class UIAssetDirection;
class UIBundle;
class UINetworkProgress;
class UITitle;
class UITitleLogo;
class UITouchEffect;

REGISTER_COMPONENT(Initialization);

namespace {

constexpr Vec2 kDesignSize{720, 1280};
constexpr int kTextCannotStart = 10000;

// Reads the volumes from the saved settings, so LoadSettingData must have run. Story effects share
// the volume of the other effects.
void BindSound() {
    SoundManager& sound = SoundManager::Instance();
    sound.SetAudioSourceForBGMTag(kTAG::AudioSourceForBGM);
    sound.SetAudioSourceForEffectTag(kTAG::AudioSourceForEffect);
    sound.SetAudioSourceForStoryEffectTag(kTAG::AudioSourceForStoryEffect);
    sound.SetBGMRootPath("Sounds/BGM/");
    sound.SetEffectRootPath("Sounds/SFX/");

    const SettingData& settings = DataManager::Instance().SettingData();
    sound.SetBGMVolume(settings.BGM_VOLUMN);
    sound.SetEffectVolume(settings.SFX_VOLUMN);
    sound.SetStoryEffectVolume(settings.SFX_VOLUMN);
}

} // namespace

bool Initialization::OpenStartScene() {
    const auto scene = Resources::Current().Load<Template>("Templates/StartScene");
    // A missing template stops at the first operand, so nothing is instantiated through a null
    // pointer.
    return scene && scene->Instantiate(nullptr);
}

void Initialization::OnCreate() {
    GameManager::Instance().Initialization(kTAG::UIRoot, kDesignSize.x, kDesignSize.y, ScreenOrientation::Portrait);
    PoolManager::Instance().Initialization(kTAG::UIRoot);
    InitGameServices::Instance().Initialization();
    AttributionManager::Instance().Initialization();
    DefaultInit();
    InitToReady();
}

// Runs at the first start and on each restart. The local texts and the popup pool are set up here,
// before InitToReady can show its failure popup.
void Initialization::DefaultInit() {
    TextManager::Instance().LoadLocalTextFile("Scripts/STRING_LOCAL", true);
    DataManager::Instance().LoadSettingData();

    GameManager::Instance().SetTouchEffectType(TypeOf<UITouchEffect>());
    PoolManager& pools = PoolManager::Instance();
    pools.Create<UITouchEffect>(kTEMPLATE_UI_COMMON_TOUCH_EFFECT, 1);
    pools.Create<UIToast>(kTEMPLATE_UI_COMMON_TOAST, 1);
    pools.Create<UIPopUp>(kTEMPLATE_UI_POPUP, 1);

    PopupManager::Instance().SetBtnSFX("CONFIRM", "CANCEL");
    PopupManager::Instance().SetShowSFX("TOASTSTING");
}

void Initialization::InitToReady() {
    Device::Current().RequestAdvertisingId([](const std::string&) {});
    BackendManager::Instance().CheckAndFixDependenciesAsync(Tied([this](bool isAvailable) {
        // On failure the start ends here, with a popup and without the title.
        if (!isAvailable) {
            PopupManager::Instance().ShowLocalPopup(kTextCannotStart, true);
            return;
        }
        BackendManager::Instance().Initialization();
        StartGame(false);
    }));
}

void Initialization::StartGame(bool isRestart) {
    OfferwallManager::Instance().initialization("OFFERWALL");
    SocialManager::Instance().Initialization(Sdk::Current().settings.socialAppId);
    BindSound();
    PoolManager::Instance().Create<UIAssetDirection>(kTEMPLATE_UI_COMMON_ASSET_DIRECTION, 1);

    GameManager& game = GameManager::Instance();
    game.Push<UINetworkProgress>(kTEMPLATE_UI_COMMON_NETWORK_PROGRESS);
    // A restart goes straight to the title, while a first start hands GameStart to the splash as a
    // callback.
    if (isRestart)
        GameStart();
    else
        game.Push<UITitleLogo>(kTEMPLATE_UI_TITLELOGO, Tied([this] { GameStart(); }));
}

void Initialization::GameStart() {
    GameManager& game = GameManager::Instance();
    // The title goes first, so that the bundle screen lies on top of it and the title is there to
    // receive CompleteBundle.
    game.Push<UITitle>(kTEMPLATE_UI_TITLE);
    game.Push<UIBundle>(kTEMPLATE_UI_BUNDLE);
}

void Initialization::ReStart() {
    // The pools are emptied before DefaultInit and StartGame create theirs; the other way round,
    // the new pools would be lost. InitToReady is left out, so the backend check is not repeated.
    GameManager::Instance().Clear([this] {
        SoundManager::Instance().DisposeObject();
        PoolManager::Instance().Clear();
        BundleManager::Instance().DisposeObject();
        DataManager::Instance().DisposeObject();
        StoryManager::Instance().DisposeObject();
        AdsManager::Instance().DisposeObject();
        DefaultInit();
        StartGame(true);
    });
}
