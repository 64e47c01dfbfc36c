#include "server/functions/functions.h"

#include <nlohmann/json.hpp>

namespace GameServer {

/// Tells how many rows each uploaded table of that version has.
std::string CheckServerData(const Site& site, const Json& request) {
    const int version = Argument<int>(request, "SERVER_VERSION");
    Json reply = {{"SERVER_VERSION", version}, {"TABLE", Json::object()}};
    for (const auto& [name, text] : site.catalog.UploadedTables(version))
        reply["TABLE"][name] = Json::parse(text).size();
    return ToJsonText(reply);
}

} // namespace GameServer
