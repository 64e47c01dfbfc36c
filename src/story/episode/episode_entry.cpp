// StoryManager's ways into an episode.

#include "base/log.h"
#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/resources/resource_manager.h"
#include "framework/sound/sound_manager.h"
#include "services/ads_manager.h"
#include "story/dialogue/line_text.h"
#include "story/dialogue/ui_log.h"
#include "story/episode/ui_story_logo.h"
#include "story/episode/ui_story_option.h"
#include "story/story_manager.h"
#include "story/upward.h"

using namespace Quillmoor;

namespace {

void ShowStoryTopBar() {
    GameManager::Instance().Notify<UITopBar>(StorySends::TopBar::UpdateStory);
}

void ShowOptionBar() {
    GameManager::Instance().Push<UIStoryOption>(Constants::kTEMPLATE_UI_STORY_OPTION);
}

} // namespace

// Enters the episode at which the player's story stands. Without one it fails at once; otherwise
// the start waits for the request, and a player with no known name gives one before `StartStory`
// runs.
void StoryManager::EnterStory(Action successCallback, Action failureCallback) {
    const DirectionData* episode = GetNextDirectionData();
    if (!episode)
        return RunIfSet(failureCallback);
    const auto start = [this, successCallback] {
        SoundManager::Instance().StopBGM();
        if (KnownPlayerName().empty())
            GameManager::Instance().Push<UIInputName>(Constants::kTEMPLATE_UI_POPUP_INPUT_NAME,
                                                      Tied([this] { StartStory(); }));
        else
            StartStory();
        RunIfSet(successCallback);
    };
    RequestStart(*episode, start, std::move(failureCallback));
}

// Starts an episode by its index, with no request and no question for a name. An unknown index
// does nothing, and the callback does not run either.
void StoryManager::EnterStory(int index, Action successCallback) {
    const DirectionData* episode = GetDirectionData(index);
    if (!episode)
        return;
    m_CurrentDirection = *episode;
    StartStory();
    RunIfSet(successCallback);
}

// Goes from the request straight to the script, without title card or banner. Because of
// `Viewing::Replay`, `FinishEpisode` later asks for no rewards and the player returns to the
// diary.
void StoryManager::EnterReplay(int directionIndex, Action successCallback) {
    const DirectionData* episode = GetDirectionData(directionIndex);
    if (!episode)
        return;
    RequestStart(*episode, [this, successCallback] {
        Prepare(Viewing::Replay);
        ShowStoryTopBar();
        PlayWithOptionBar();
        RunIfSet(successCallback);
    });
}

// The caller picks the ending. The option bar comes only when the card is over, while `StartStory`
// shows it before the card.
void StoryManager::EnterEnding(Action successCallback, const DirectionData* data) {
    if (!data)
        return;
    RequestStart(*data, [this, successCallback] {
        Prepare(Viewing::FirstPlay);
        ShowStoryTopBar();
        ShowCard([this] { PlayWithOptionBar(); });
        RunIfSet(successCallback);
    });
}

// Takes the first hidden episode in the table and sends no request. False means that the table has
// none.
bool StoryManager::EnterReplayHiddenEnding(Action successCallback) {
    const Episodes hidden = GetDirectionDatas(DirectionData::kTYPE::Hidden, true);
    if (hidden.empty())
        return false;
    m_CurrentDirection = *hidden.front();
    Prepare(Viewing::Replay);
    ShowStoryTopBar();
    ShowCard([this] { PlayWithOptionBar(); });
    RunIfSet(successCallback);
    return true;
}

// A gift episode starts without request, top bar notice or card. It counts as a first play, so
// `FinishEpisode` can still claim its rewards.
bool StoryManager::EnterGiftStory(const DirectionData* data) {
    if (!data)
        return false;
    m_CurrentDirection = *data;
    Prepare(Viewing::FirstPlay);
    PlayWithOptionBar();
    return true;
}

// The episode is set before the request goes out, because `start` reads `m_CurrentDirection` when
// it runs.
void StoryManager::RequestStart(const DirectionData& episode, Action start, Action onFailure) {
    m_CurrentDirection = episode;
    NetworkManager::Instance().ReqStartStory(episode.INDEX, Tied(std::move(start)), std::move(onFailure));
}

void StoryManager::StartStory() {
    Prepare(Viewing::FirstPlay);
    AdsManager::Instance().ShowBanner();
    ShowStoryTopBar();
    ShowOptionBar();
    ShowCard([this] { PlayScript(); });
}

// Needs `m_CurrentDirection`. The backlog is emptied here, before the first line of the new
// episode can be added. A script that cannot be loaded is read as an empty list, which
// `PlayScript` then catches.
void StoryManager::Prepare(Viewing viewing) {
    m_IsReplay = viewing == Viewing::Replay;
    UILog::Clear();
    const std::string path = "Scripts/Story/" + m_CurrentDirection->DIRECTION_FILE;
    const std::string json = ResourceManager::Instance().LoadBundleJson(kBUNDLE::Scripts, path).value_or("[]");
    SetEpisodeData(ReadEpisodeScript(json, path));
    SoundManager::Instance().StopBGM();
}

void StoryManager::ShowCard(Action whenOver) {
    // The setup holds `whenOver` by reference, so it may run only while `Push` does.
    GameManager::Instance().Push<UIStoryLogo>(
        [&](UIStoryLogo& card) { card.UpdateUI(*m_CurrentDirection, Tied(std::move(whenOver))); },
        Constants::kTEMPLATE_UI_STORY_LOGO);
}

void StoryManager::PlayWithOptionBar() {
    ShowOptionBar();
    PlayScript();
}

void StoryManager::PlayScript() {
    if (!m_ListOfStoryData.Records().empty())
        return Play(kSCRIPT_TYPE::Script);
    Log::Error("The script {0} is missing or empty", m_CurrentDirection->DIRECTION_FILE);
    // Ends as given up, so that an episode that never played is not cleared and shows no ending
    // picture.
    FinishEpisode(VNStoryData::kESCAPE::None, true);
}
