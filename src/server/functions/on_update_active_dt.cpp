#include "server/functions/functions.h"
#include "server/storage/store.h"

#include <algorithm>

namespace GameServer {

/// Leaves the record's `DT` alone, because the client does not read the reply.
std::string OnUpdateActiveDT(Store& store, const std::string& uid, const Json& request, Time now) {
    const Time reported = Argument<Time>(request, "PACKET");
    Require(reported > 0, Error::BadValue);
    std::optional<StoredPlayer> stored = store.LoadPlayer(uid);
    Require(stored.has_value(), Error::OutOfOrder);

    Record player = ParseRecord<Record>(stored->record).value();
    // A clock that runs ahead would otherwise hold the next reports back for as long.
    player.ACTIVE_DT = std::min(reported, now);
    stored->record = RecordToText(player);
    store.SavePlayer(uid, *stored);
    return kDone;
}

} // namespace GameServer
