#pragma once

#include "server/catalog.h"

#include <random>

namespace GameServer {

/// One request of one player, with all that the rules may read and change. They change `player` and `ledger` freely:
/// nothing is kept when they refuse, and the reply is worked out from the difference.
struct Call {
    const Json& request;
    const Tables& tables;
    const Settings& settings;
    std::mt19937_64& random;
    const Time now;
    /// `now` on the player's wall clock.
    const Time localNow;

    Record player;
    Ledger ledger;
    /// The client has not seen the last reply: it was lost, or it is still on its way.
    bool isClientBehind = false;

    /// What the reply holds besides the changes: the codes for `OBTAIN_ITEM`, and `STORY.SELECT_REWARD`.
    std::vector<int> obtained;
    std::vector<Reward> choiceRewards;
    /// The reply is the whole record.
    bool isFetch = false;
    /// The work was done before. The reply shows its rewards again if the client has missed them.
    bool isRepeat = false;

    template <class T = int>
    [[nodiscard]] T Get(std::string_view key) const {
        return Argument<T>(request, key);
    }

    /// The key `AD`, which some requests write as a boolean and some as 0 or 1.
    [[nodiscard]] bool HasWatchedVideo() const;

    /// The client counts its waits down in whole seconds, so a moment counts as come a little early.
    [[nodiscard]] bool HasCome(Time moment) const;

    /// For what may be done only once, and has been: a client that missed the reply gets it again, any other is
    /// refused.
    void RepeatOrRefuse(Error code);

    /// From 0 to below `count`, which must be positive.
    [[nodiscard]] std::int64_t Draw(std::int64_t count);
};

/// Both ends are inside, and an end of 0 is never reached.
[[nodiscard]] inline bool IsWithin(Time start, Time moment, Time end) {
    return start <= moment && (end == 0 || moment <= end);
}

} // namespace GameServer
