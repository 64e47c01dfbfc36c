#include "server/functions/functions.h"
#include "server/storage/store.h"

namespace GameServer {

/// Leaves the record's `DT` alone, because the client does not read the reply.
std::string OnUpdateActiveDT(Store& store, const std::string& uid, const Json& request) {
    const Time reported = Argument<Time>(request, "PACKET");
    Require(reported > 0, Error::BadValue);
    std::optional<StoredPlayer> stored = store.LoadPlayer(uid);
    Require(stored.has_value(), Error::OutOfOrder);

    Record player = ParseRecord<Record>(stored->record).value();
    player.ACTIVE_DT = reported;
    stored->record = RecordToText(player);
    store.SavePlayer(uid, *stored);
    return kDone;
}

} // namespace GameServer
