#include "server/functions/functions.h"

namespace GameServer {

std::string UploadServerPlatformData(const Site& site, const Json& request) {
    const auto platform = Argument<std::string>(request, "PLATFORM");
    const auto part = ParseJson(Argument<std::string>(request, "DATA"));
    const Json* versions = part ? FindMember(*part, "VERSION") : nullptr;
    Expect((platform == "AOS" || platform == "IOS") && versions && IsJsonObject(*versions), Status::BadRequest);

    // The tool hands back the store address that it was given. Our own must outlive this port.
    if (const auto url = MemberOr<std::string>(*part, "URL"); url.starts_with(site.address + "/"))
        WriteJson(AddMember(*part, "URL"), url.substr(site.address.size()));
    site.catalog.SetPlatform(platform, *part);
    return kDone;
}

} // namespace GameServer
