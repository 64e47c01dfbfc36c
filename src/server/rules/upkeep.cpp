/*
 * Keeps a player's record in step with time and settings. `Welcome` fills a new record, and
 * `BringUpToDate` resets daily limits, ends a finished wait and posts due circulars through
 * `Post`. The ledger remembers the day and the circulars already sent, which makes repeated runs
 * harmless.
 */
#include "server/rules/upkeep.h"

#include "base/player_name.h"
#include "server/rules/holdings.h"

namespace GameServer {

namespace {

constexpr Time kDay = 24 * 60 * 60 * kSecond;

void DeliverCirculars(Call& call) {
    for (const Mail& circular : call.settings.CIRCULARS) {
        // The client throws away what its wall clock finds out of date, so both clocks must agree.
        const bool isDue =
            IsWithin(circular.STDT, call.now, circular.EDDT) && IsWithin(circular.STDT, call.localNow, circular.EDDT);
        // The order matters: a circular that is not due never reaches `emplace`, so it isn't
        // marked as delivered too early. For one already marked, `emplace` returns false and it is
        // skipped.
        if (!isDue || !call.ledger.CIRCULARS.emplace(circular.MAIL_ID, call.now).second)
            continue;
        Mail mail = circular;
        // To the client a start without an end is never valid.
        if (mail.EDDT == 0)
            mail.STDT = 0;
        Post(call, std::move(mail));
    }
}

} // namespace

void Welcome(Call& call) {
    call.player.CRDT = call.now;
    call.player.LOBBY_CHAR = call.settings.LOBBY_CHAR;
    Grant(call, call.settings.STARTING_ITEMS);
    // Granting listed the starting items as obtained. Clearing the list keeps them from being
    // shown as rewards.
    call.obtained.clear();
    DrawMission(call);
}

void BringUpToDate(Call& call) {
    // Only a later day resets the limits. If the local clock falls back from day 20,001 to 20,000
    // and returns, nothing is reset twice.
    if (const std::int64_t today = call.localNow / kDay; today > call.ledger.DAY) {
        call.ledger.DAY = today;
        call.ledger.PURCHASES_TODAY.clear();
        call.player.AD.SHOP_AD_COUNT = 0;
    }
    if (call.player.AD.SHOP_AD_EDDT <= call.now)
        call.player.AD.SHOP_AD_EDDT = 0;
    DeliverCirculars(call);
}

// With no other row to choose, the mission stays and nothing is drawn.
void DrawMission(Call& call) {
    std::vector<int> others;
    for (const MissionRow& row : call.tables.MISSION) {
        if (row.INDEX != call.player.MISSION.INDEX)
            others.push_back(row.INDEX);
    }
    if (!others.empty())
        call.player.MISSION.INDEX = others[call.Draw(std::ssize(others))];
}

void SetName(Call& call, std::string_view name) {
    std::optional<std::string> kept = PlayerName::Checked(name);
    Require(kept.has_value(), Error::BadValue);
    call.player.NAME = std::move(*kept);
}

} // namespace GameServer
