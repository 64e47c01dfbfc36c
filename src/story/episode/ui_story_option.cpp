/*
 * Passes the presses made during an episode on to StoryManager, to a popup or to the log layer. It
 * keeps no mode of its own: the auto mark is drawn from StoryManager at the start and again at
 * each RefreshAuto notification.
 */
#include "story/episode/ui_story_option.h"

#include "data/data_manager.h"
#include "data/sounds.h"
#include "framework/layers/game_manager.h"
#include "framework/popups/popup_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/register.h"
#include "story/dialogue/ui_log.h"
#include "story/story_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIStoryOption);

namespace {

constexpr int kTextGiveUp = 1507;

} // namespace

void UIStoryOption::Initialization() {
    QLayer::Initialization();
    RefreshAuto();
    m_RootOfEscapeButton->SetActive(true);
    const auto* story = DataManager::Instance().UserStoryData();
    // Without user story data, or with a ROUND of 0, the skip button stays hidden.
    m_RootOfSkip->SetActive(story && story->ROUND > 0);
}

void UIStoryOption::Notify(Enum value) {
    if (EnumExtension::Parse<kNOTIFY>(value) == kNOTIFY::RefreshAuto)
        RefreshAuto();
}

void UIStoryOption::OnEscapeEvent() {
    // Once the story is leaving, a press must not open the question again.
    if (StoryManager::Instance().IsLeaving())
        return;
    PlayCancel();
    PopupManager::Instance().ShowYesNoPopup(
        kTextGiveUp, Tied([] { StoryManager::Instance().FinishEpisode(VNStoryData::kESCAPE::None, true); }));
}

void UIStoryOption::OnTouchSkip() {
    PlayConfirm();
    StoryManager::Instance().Skip();
}

void UIStoryOption::OnTouchAuto() {
    PlayConfirm();
    StoryManager& story = StoryManager::Instance();
    // Any mode but None goes back to None. The mark is not touched here; it follows with the
    // RefreshAuto notification.
    story.SetAuto(story.Auto() == kAUTO::None ? kAUTO::Fast : kAUTO::None);
}

void UIStoryOption::OnTouchLog() {
    PlayConfirm();
    GameManager::Instance().Push<UILog>(Constants::kTEMPLATE_UI_STORY_LOG);
}

void UIStoryOption::RefreshAuto() {
    m_RootOfAutoMark->SetActive(StoryManager::Instance().Auto() != kAUTO::None);
}
