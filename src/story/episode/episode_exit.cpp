// StoryManager's ways out of an episode.

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "services/ads_manager.h"
#include "services/event_manager.h"
#include "story/art/sprite_manager.h"
#include "story/episode/ui_story_option.h"
#include "story/story_manager.h"
#include "story/upward.h"

#include <algorithm>

using namespace Quillmoor;

namespace {

void ShowDiary() {
    GameManager& game = GameManager::Instance();
    game.Show<UIDiaryIllust>();
    game.Show<UIDiary>();
    game.Show<UILobby>();
}

// Expects the ending's own row, since both the story name and the character in the picture come
// from it.
void ShowEndingPicture(const DirectionData& ending) {
    GameManager& game = GameManager::Instance();
    game.Push<UIEndingIllust>(Constants::kTEMPLATE_UI_ENDING_ILLUST);
    if (auto* picture = game.GetObject<UIEndingIllust, EndingPicture>()) {
        picture->SetStoryName(ending.DIRECTION_FILE);
        const kCHARACTER who = StoryManager::GetWhoIsEndingData(ending.INDEX);
        SpriteManager::Instance().UpdateIllustTexture(picture->GetTexture(), static_cast<int>(who));
    }
}

void ShowLobby() {
    GameManager& game = GameManager::Instance();
    game.Show<UILobby>();
    game.Notify<UILobbyNav>(StorySends::LobbyNav::ShowLobby);
    // A player who came from a room gets it back on top of the lobby, so the room's notice has to
    // follow the lobby's.
    if (game.HasKey<UIRoomInfo>()) {
        game.Show<UIRoomInfo>();
        game.Notify<UILobbyNav>(StorySends::LobbyNav::ShowRoom);
    }
}

// Interstitials begin once the player has cleared the episode whose index stands in the value
// table.
bool IsInterstitialDue() {
    const int firstWithAd = TableManager::Instance().GetValue(Constants::kVALUE_START_AD_IS_EPISODE_INDEX);
    return DataManager::Instance().IsClearStory(firstWithAd);
}

} // namespace

// Does nothing once the episode is over: `EscapeStory` empties `m_CurrentDirection`, so a second
// call stops at the first check.
void StoryManager::FinishEpisode(VNStoryData::kESCAPE escapeType, bool giveUp) {
    if (!m_CurrentDirection)
        return;
    // This escape counts only inside a prologue. It leads on to what follows instead of out to the
    // lobby, so the steps below are skipped.
    if (escapeType == VNStoryData::kESCAPE::Prologue && m_CurrentDirection->TYPE == DirectionData::kTYPE::Prologue) {
        m_EscapeType = VNStoryData::kESCAPE::None;
        MoveToNext(false);
        return;
    }
    AdsManager::Instance().HideBanner();
    // A given-up, replayed or already cleared episode earns nothing. The rewards are emptied so
    // that none from an earlier episode remain.
    if (giveUp || m_IsReplay || DataManager::Instance().IsClearStory(m_CurrentDirection->INDEX)) {
        m_ClearRewards = {};
        return EscapeStory(giveUp);
    }
    NetworkManager::Instance().ReqClearStory(*m_CurrentDirection, m_ListOfSelectIndex,
                                             Tied([this](RewardQueue rewards) { OnCleared(std::move(rewards)); }));
}

void StoryManager::OnCleared(RewardQueue rewards) {
    // The answer arrives later, when the episode may already be gone.
    if (!m_CurrentDirection)
        return;
    m_ClearRewards = std::move(rewards);
    GameManager::Instance().Notify<UIRoom>(StorySends::Room::UpdateThumbnail);
    EventManager::Instance().EpisodeClearAppEvent(*m_CurrentDirection);
    // Asked before `EscapeStory`, which empties the list of chosen options.
    if (TookPaidChoice())
        EventManager::Instance().EpisodeSelectAppEvent(*m_CurrentDirection);
    EscapeStory(false);
}

// An option counts if it names something to pay with and was chosen. With option 1 free and option
// 2 paid, the choices {1} give false and {1, 2} give true.
bool StoryManager::TookPaidChoice() const {
    return std::ranges::any_of(m_ListOfSelectData, [this](const VNSelectData& option) {
        return option.PAY.NEED_INDEX != 0 && std::ranges::count(m_ListOfSelectIndex, option.SELECT_INDEX) > 0;
    });
}

void StoryManager::EscapeStory(bool isGiveUp) {
    // Takes the episode out and empties the member in one step, so the callback of the fade works
    // on its own copy. The caller must have checked that there is one.
    const DirectionData episode = *std::exchange(m_CurrentDirection, std::nullopt);
    m_ListOfSelectIndex.clear();
    m_IsLeaving = true;
    GameManager::Instance().Push<UIFade>(Constants::kTEMPLATE_UI_COMMON_FADE,
                                         Tied([this, episode, isGiveUp] { ReturnFrom(episode, isGiveUp); }));
}

void StoryManager::ReturnFrom(const DirectionData& episode, bool isGiveUp) {
    DisposeState();
    Hide();
    m_IsLeaving = false;
    m_Music.Stop();
    m_Sound.Stop();
    GameManager::Instance().Notify<UITopBar>(StorySends::TopBar::UpdateLobby);
    GameManager::Instance().Pop<UIStoryOption>();

    // The order matters: a replayed ending goes back to the diary, not to its picture, and an
    // ending that was played through shows its picture without an interstitial. `ShowLobby` is
    // handed to the ad as its continuation.
    if (m_IsReplay)
        ShowDiary();
    else if (IsEnding(episode) && !isGiveUp)
        ShowEndingPicture(episode);
    else if (IsInterstitialDue())
        AdsManager::Instance().ShowInterstitial(ShowLobby);
    else
        ShowLobby();
}
