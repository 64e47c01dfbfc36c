/*
 * Takes uploaded tables for one server version and hands each to the catalog as text once it has
 * parsed as a JSON array.
 */
#include "server/functions/functions.h"

namespace GameServer {

std::string UploadServerData(const Site& site, const Json& request) {
    const int version = Argument<int>(request, "SERVER_VERSION");
    for (const auto& [name, text] : Argument<Keyed<std::string, std::string>>(request, "TABLE")) {
        const auto rows = ParseJson(text);
        Expect(rows && IsJsonArray(*rows), Status::BadRequest);
        site.catalog.SetTable(version, name, text);
    }
    return kDone;
}

} // namespace GameServer
