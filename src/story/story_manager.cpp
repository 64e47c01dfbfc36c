// StoryManager's set-up, and what it supplies to the engine while an episode plays.

#include "story/story_manager.h"

#include "data/constants.h"
#include "data/data_manager.h"
#include "framework/util/util_manager.h"
#include "platform/scene/camera.h"
#include "story/choices/ui_select.h"
#include "story/dialogue/line_text.h"
#include "story/dialogue/ui_log.h"
#include "story/dialogue/ui_script.h"
#include "story/episode/ui_story_option.h"
#include "story_engine/layers/ui_base_background.h"
#include "story_engine/layers/ui_base_character.h"
#include "story_engine/layers/ui_base_illust.h"
#include "story_engine/layers/ui_base_screen_effect.h"

#include <algorithm>

using namespace Quillmoor;

void StoryManager::LoadDefaultResources() {
    using namespace Constants;
    OnSelectEvent<UISelect>(kTEMPLATE_UI_STORY_SELECT, UtilManager::Instance().ParseToBundleJson<VNSelectData>(
                                                           kBUNDLE::Scripts, "Scripts/SELECT"));
    OnBackgroundEvent<UIBaseBackground>(kTEMPLATE_UI_STORY_BACKGROUND);
    OnScreenEffectEvent<UIBaseScreenEffect>(kTEMPLATE_UI_STORY_SCREEN_EFFECT);
    OnScriptEvent<UIScript>(kTEMPLATE_UI_STORY_SCRIPT);
    OnCharacterEvent<UIBaseCharacter>(kTEMPLATE_UI_STORY_CHARACTER);
    OnIllustEvent<UIBaseIllust>(kTEMPLATE_UI_STORY_ILLUST);
    Hide();
}

void StoryManager::UpdateVibrate() {
    SetVibration(DataManager::Instance().SettingData().VIB);
}

const DirectionData* StoryManager::GetCurrentDirectionData() const {
    return m_CurrentDirection ? &*m_CurrentDirection : nullptr;
}

void StoryManager::TakeOption(const VNSelectData& option) {
    if (m_IsLeaving)
        return;
    if (!m_IsReplay)
        AddSelectIndex(option.SELECT_INDEX);
    // Read now: hiding the list releases the button that holds the option.
    const int firstLine = option.BUTTON_INDEX + 1;
    GameManager::Instance().Hide<UISelect>();
    MoveToSelect(m_Index, firstLine);
}

// Keeps each index once, in the order first taken, so taking the same option again changes
// nothing.
void StoryManager::AddSelectIndex(int index) {
    if (std::ranges::count(m_ListOfSelectIndex, index) == 0)
        m_ListOfSelectIndex.push_back(index);
}

void StoryManager::TapStage() {
    if (m_Auto == kAUTO::None && IsTalking() && !m_IsLeaving)
        OnTap();
}

void StoryManager::Skip() {
    if (m_IsLeaving)
        return;
    bool hasReachedLine = false;
    // The test comes first, so a line that one step has reached is not itself finished by the
    // next. A stage that declines ends the loop too, and the base skip runs in either case.
    while (!hasReachedLine && FinishStage(hasReachedLine)) {
    }
    VNScriptManager::Skip();
}

bool StoryManager::FinishDirection() {
    bool hasReachedLine = false;
    // Unlike Skip, this runs on past a line reached: the flag is filled in and ignored. It stops
    // when no direction is left or a step changed nothing.
    while (IsEnableDirection() && FinishStage(hasReachedLine)) {
    }
    return true;
}

// Calls the base version by name, since the override here loops over this method and would recurse
// without end. Progress is read from the flags: a stage whose finish does nothing, as in
// UIBaseInference, leaves them as they were, and the false result keeps both loops from spinning
// for ever.
bool StoryManager::FinishStage(bool& hasReachedLine) {
    const auto before = DirectionFlags();
    hasReachedLine = VNScriptManager::FinishDirection();
    return DirectionFlags() != before;
}

std::string StoryManager::GetText(const VNScriptData& data) const {
    return LineText(data);
}

void StoryManager::UpdateToNext() {
    GameManager::Instance().Notify<UIScript>(UIScript::kNOTIFY::CheckAuto);
}

void StoryManager::OnChangedAuto() {
    GameManager::Instance().Notify<UIStoryOption>(UIStoryOption::kNOTIFY::RefreshAuto);
}

bool StoryManager::CheckFollowingData(VNStoryData& src, VNStoryData& dst, bool isSkip) {
    // The name check runs first, so the log and the base both get the script as it leaves it.
    UIScript::CheckUserName(src.SCRIPT);
    UILog::AddLog(src.INDEX, src.SCRIPT);
    return VNScriptManager::CheckFollowingData(src, dst, isSkip);
}

bool StoryManager::OnTouchIgnore() const {
    if (m_IsLeaving || !GameManager::Instance().IsTop<UIStoryOption>())
        return true;
    const UtilManager& util = UtilManager::Instance();
    // With auto play on, a touched object does not block the tap; with it off, one found under the
    // main camera does.
    return m_Auto == kAUTO::None && util.GetTouchObject(util.FindObject<Camera>(kTAG::MainCamera));
}
