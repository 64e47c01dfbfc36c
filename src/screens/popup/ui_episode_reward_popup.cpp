/*
 * Shows what the episode reward is worth with and without a video, then claims one of the two. The
 * confirm button appears only after a delay, and both touches lead to the same claim, which
 * differs by a flag. Disposal notifies the lobby, so its next step follows the end of this layer.
 */
#include "screens/popup/ui_episode_reward_popup.h"

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "screens/lobby/ui_lobby.h"
#include "services/rewarded_video.h"

using namespace Quillmoor;
using namespace Constants;

REGISTER_COMPONENT(UIEpisodeRewardPopup);

namespace {

constexpr int kTextEpisodeCleared = 2057;
constexpr int kTextVideoReward = 2059;
constexpr int kTextPlainReward = 2060;

} // namespace

void UIEpisodeRewardPopup::Initialization() {
    QLayer::Initialization();
    const StoryData* story = DataManager::Instance().UserStoryData();
    const TableManager& tables = TableManager::Instance();
    // Without a story record the title shows episode 0.
    m_LabelOfTitle->SetText(BundleText(kTextEpisodeCleared, story ? story->REWARD_SCENE_NUMBER : 0));
    m_LabelOfAdButton->SetText(BundleText(kTextVideoReward, tables.GetValue(kVALUE_MAIN_EPISODE_REWARD_AD)));
    m_LabelOfButton->SetText(BundleText(kTextPlainReward, tables.GetValue(kVALUE_MAIN_EPISODE_REWARD)));
    // Hidden before the routine starts, which shows it again after 2 seconds.
    m_RootOfConfirmButton->SetActive(false);
    m_Delay = StartRoutine(ShowConfirmButton());
}

void UIEpisodeRewardPopup::Notify(Enum value) {
    // A CatchUp while the reward is still waiting to be claimed leaves the pop-up open.
    if (EnumExtension::Parse<kNOTIFY>(value) == kNOTIFY::CatchUp && !DataManager::Instance().IsEarnEpisodeReward())
        Close();
}

void UIEpisodeRewardPopup::OnTouchConfirm() {
    PlaySound(kSFX::CONFIRM);
    Claim(false);
}

void UIEpisodeRewardPopup::OnTouchAd() {
    PlaySound(kSFX::CONFIRM);
    // The larger claim is made only from the video's callback; until then nothing is claimed and
    // the pop-up stays.
    WatchRewardedVideo(MusicDuringVideo::Plays, Tied([this] { Claim(true); }));
}

void UIEpisodeRewardPopup::DisposeObject() {
    // Stopped first, so that the delayed step cannot activate a button of a layer that has been
    // disposed of.
    m_Delay.Stop();
    GameManager::Instance().Notify<UILobby>(UILobby::kNOTIFY::ShowReviewPopup);
    QLayer::DisposeObject();
}

Routine UIEpisodeRewardPopup::ShowConfirmButton() {
    co_await Seconds(kSHOW_CONFIRM_BUTTON_DELAY);
    m_RootOfConfirmButton->SetActive(true);
}

void UIEpisodeRewardPopup::Claim(bool hasWatchedVideo) {
    // A claim is the only way out, so one that is refused must close it too.
    const Action close = Tied([this] { Close(); });
    NetworkManager::Instance().ReqObtainEpisodeReward(hasWatchedVideo, close, close);
}
