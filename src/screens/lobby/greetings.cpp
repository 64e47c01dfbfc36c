/*
 * Works out which pop-ups are due and pushes them. AttendanceThen and NoticesThen take a
 * continuation, which they hand to the pop-up or run at once, so that the lobby can chain its
 * greetings. The namespace holds no state of its own: it asks the managers on each call.
 */
#include "screens/lobby/greetings.h"

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "screens/attendance/ui_attendance.h"
#include "screens/notice/ui_notice.h"
#include "screens/popup/ui_episode_reward_popup.h"
#include "screens/shop/ui_currency_sale_pop_up.h"
#include "story/rewards/ui_item_popup.h"
#include "story/story_manager.h"

using namespace Quillmoor;
using namespace Constants;

namespace Greetings {

void AttendanceThen(Action next) {
    if (DataManager::Instance().IsValidAttendance())
        GameManager::Instance().Push<UIAttendance>(kTEMPLATE_UI_ATTENDANCE, std::move(next));
    else
        next();
}

void NoticesThen(Action next) {
    ServerData* server = DataManager::Instance().ServerData();
    // There is no board to show, but the chain of greetings still has to go on.
    if (!server)
        return next();
    // Captures the locals by reference, which holds only as long as Push runs it before returning.
    const auto fill = [&](UINotice& board) {
        // First, because a board with nothing to show closes while it is being filled.
        board.SetDisposeCallback(std::move(next));
        board.UpdateUI(server->NOTICE, NetworkManager::Instance().GetCurrentTime());
    };
    GameManager::Instance().Push<UINotice>(fill, kTEMPLATE_UI_NOTICE);
}

void CurrencySale() {
    GameManager::Instance().Push<UICurrencySalePopUp>(kTEMPLATE_UI_COMMON_CURRENCY_SALE_POPUP);
}

void ClearRewards() {
    // A reference to the story manager's own queue, so the exchange below empties it and the same
    // rewards are not shown twice.
    RewardQueue& rewards = StoryManager::Instance().ClearRewards();
    if (rewards.empty())
        return EpisodeReward();
    UIItemPopup::Open(std::exchange(rewards, {}));
}

void EpisodeReward() {
    if (DataManager::Instance().IsEarnEpisodeReward())
        GameManager::Instance().Push<UIEpisodeRewardPopup>(kTEMPLATE_UI_POPUP_EPISODE_REWARD_POPUP);
}

bool IsReviewQuestionDue() {
    const UserData* player = DataManager::Instance().UserData();
    const GameManager& layers = GameManager::Instance();
    if (!player || player->REVIEW != 0 || StoryManager::Instance().IsPlay())
        return false;
    if (layers.IsTop<UIAttendance>() || layers.IsTop<UIItemPopup>() || layers.IsTop<UIEpisodeRewardPopup>())
        return false;
    const DirectionData* chosen =
        StoryManager::GetDirectionData(TableManager::Instance().GetValue(kVALUE_REVIEW_EPISODE_INDEX));
    const DirectionData* next = StoryManager::GetNextDirectionData();
    // If the chosen episode leads to scene 8, this holds only while scene 8 is the next one to
    // play.
    return chosen && next && chosen->SCENE_NUMBER.NEXT == next->SCENE_NUMBER.CURRENT;
}

} // namespace Greetings
