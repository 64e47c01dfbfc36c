#pragma once

#include "base/event.h"

/// The pop-ups with which the lobby greets the player. The lobby decides their order, and which come only once.
namespace Greetings {

/// Runs `next` when the day's attendance has been dealt with, or at once when none is due.
void AttendanceThen(Action next);
void NoticesThen(Action next);
/// The pop-up closes itself outside a sale.
void CurrencySale();
/// Shows what the last clear has brought, if anything, and then the episode reward.
void ClearRewards();
/// If one waits to be claimed.
void EpisodeReward();

/// Right after the episode chosen for it, for a player who has not reviewed the game, and not over another greeting.
[[nodiscard]] bool IsReviewQuestionDue();

} // namespace Greetings
