/*
 * Builds the public server document from the catalog's notices and platform parts, and puts the
 * site's address before those of its links that are relative.
 */
#include "server/functions/functions.h"

#include <nlohmann/json.hpp>

namespace GameServer {

namespace {

// Rewrites in place and goes down through nested objects, but not into arrays.
void MakeAddressesAbsolute(Json& node, const std::string& address) {
    for (const auto& [key, value] : node.items()) {
        const bool isAddress = value.is_string() && (key.ends_with("URL") || key == "IMAGE_PATH");
        if (value.is_object())
            MakeAddressesAbsolute(value, address);
        else if (isAddress && value.get_ref<const std::string&>().starts_with('/'))
            value = address + value.get<std::string>();
    }
}

} // namespace

std::string OnGetServerData(const Site& site, Time now) {
    Json document = {{"DT", now}, {"NOTICE", site.catalog.Notices()}, {"PLATFORM", site.catalog.Platforms()}};
    MakeAddressesAbsolute(document, site.address);
    return ToJsonText(document);
}

} // namespace GameServer
