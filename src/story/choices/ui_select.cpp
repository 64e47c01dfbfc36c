/*
 * Presents the options of a choice and settles it when the player does not. `UpdateUI` either
 * takes a saved option at once or has the base class lay out the slots, then decides whether a
 * hint is offered. The countdown and other layers report back through `Notify`. A time-out ends in
 * a touch on a slot, so it follows the same path as the player's own touch.
 */
#include "story/choices/ui_select.h"

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "framework/layers/game_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/register.h"
#include "story/choices/ui_select_slot.h"
#include "story/choices/ui_select_timer.h"
#include "story/story_manager.h"
#include "story/upward.h"

#include <algorithm>

using namespace Quillmoor;

REGISTER_COMPONENT(UISelect);

namespace {

// Only the first reward counts in comparisons. The slot must have one, which is why callers pass
// slots from `RewardedSlots`.
int FirstRewardQty(const UISelectSlot* slot) {
    return slot->GetData().REWARD.front().QTY;
}

} // namespace

void UISelect::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::TimeOut: return TimeOut();
    case kNOTIFY::ShowHint: return ShowHint();
    case kNOTIFY::CatchUp: return CatchUp();
    }
}

void UISelect::CatchUp() {
    for (UIBaseSelectSlot* slot : m_List)
        dynamic_cast<UISelectSlot&>(*slot).UpdateState();
    // A count below the noted one means that the hint was spent although `ShowHint` has not run
    // since: with 3 noted and 2 held now, it is shown here.
    if (m_HintsBeforeAsking && DataManager::Instance().GetItemQty(Constants::kITEM_HINT) < *m_HintsBeforeAsking)
        ShowHint();
}

// The countdown goes before the list does, or it could still report a time-out for a choice that
// is no longer shown.
void UISelect::Hide() {
    m_TipRoutine.Stop();
    GameManager::Instance().Pop<UISelectTimer>();
    UIBaseSelect::Hide();
}

void UISelect::UpdateUI(const std::vector<VNSelectData>& list, float timeLimit) {
    if (StoryManager::Instance().IsLeaving() || CheckReplaySelect(list))
        return;
    UIBaseSelect::UpdateUI(list, timeLimit);
    SetEnableDirection(false);
    m_HintsBeforeAsking.reset();

    const bool hasPrice =
        std::ranges::any_of(list, [](const VNSelectData& option) { return option.PAY.NEED_QTY != 0; });
    // One priced option is enough to withhold the hint, and without rewards there is nothing to
    // point at. `RewardedSlots` reads the slots, so this comes after the base call.
    const bool offersHint = !hasPrice && !RewardedSlots().empty();
    m_RootOfHint->SetActive(offersHint);
    if (offersHint)
        m_TipRoutine = StartRoutine(ShowTip());
}

void UISelect::OnTouchHint() {
    PlayConfirm();
    const DataManager& data = DataManager::Instance();
    if (data.HasItemQty(Constants::kITEM_HINT, 1, false)) {
        // Noted before the request goes out, so that `CatchUp` can tell whether the hint was used.
        m_HintsBeforeAsking = data.GetItemQty(Constants::kITEM_HINT);
        return NetworkManager::Instance().ReqUseHint(Tied([this] { ShowHint(); }));
    }
    GameManager& game = GameManager::Instance();
    game.Push<UICharacterPopup>(Constants::kTEMPLATE_UI_POPUP_CHARACTER);
    game.Notify<UICharacterPopup>(StorySends::CharacterPopup::Hint);
}

void UISelect::ShowTimeLimit(float timeLimit) {
    if (timeLimit != 0) {
        GameManager::Instance().Push<UISelectTimer>([timeLimit](UISelectTimer& timer) { timer.UpdateUI(timeLimit); },
                                                    Constants::kTEMPLATE_UI_STORY_SELECT_TIMER);
    }
}

bool UISelect::CheckReplaySelect(const std::vector<VNSelectData>& list) {
    StoryManager& story = StoryManager::Instance();
    if (!story.IsReplay())
        return false;
    const auto saved = std::ranges::find_if(list, [&](const VNSelectData& option) {
        return DataManager::Instance().IsSelectedIndex(story.GetCurrentDirectionData()->INDEX, option.SELECT_INDEX);
    });
    // Even in a replay, a choice without a saved option is put to the player.
    if (saved == list.end())
        return false;
    story.TakeOption(*saved);
    return true;
}

void UISelect::TimeOut() {
    if (m_List.empty())
        return;
    const auto rewarded = RewardedSlots();
    const auto [least, most] = std::ranges::minmax_element(rewarded, {}, FirstRewardQty);
    // The empty test must come first, since `least` and `most` then point at no element. Amounts
    // of 1, 3 and 5 lead to the 1. A single rewarded option equals itself, so the first slot is
    // touched, whether or not that is the rewarded one.
    if (rewarded.empty() || FirstRewardQty(*least) == FirstRewardQty(*most))
        OnSelect(*m_List.front());
    else
        OnSelect(**least);
}

void UISelect::ShowHint() {
    m_HintsBeforeAsking.reset();
    // On a tie the earliest slot is marked.
    if (const auto rewarded = RewardedSlots(); !rewarded.empty())
        std::ranges::max(rewarded, {}, FirstRewardQty)->ShowHintEffect();
    m_RootOfHint->SetActive(false);
}

void UISelect::OnSelect(UIBaseSelectSlot& slot) {
    dynamic_cast<UISelectSlot&>(slot).OnTouch();
}

Routine UISelect::ShowTip() {
    m_ObjectTip->SetActive(true);
    co_await Seconds(m_TipDisableTime);
    m_ObjectTip->SetActive(false);
}

std::vector<UISelectSlot*> UISelect::RewardedSlots() const {
    std::vector<UISelectSlot*> slots;
    for (UIBaseSelectSlot* slot : m_List) {
        if (!slot->GetData().REWARD.empty())
            slots.push_back(&dynamic_cast<UISelectSlot&>(*slot));
    }
    return slots;
}
