/*
 * Removes the signed-in player's account from the store, provided that API_TYPE is 0; other values
 * are bad requests.
 */
#include "server/functions/functions.h"
#include "server/storage/store.h"

namespace GameServer {

std::string StoryCheat(Store& store, const std::string& uid, const Json& request, Time /*now*/) {
    Expect(Argument<int>(request, "API_TYPE") == 0, Status::BadRequest);
    store.DeleteAccount(uid);
    return kDone;
}

} // namespace GameServer
