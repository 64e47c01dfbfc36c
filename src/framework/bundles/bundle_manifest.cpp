/*
 * Turns the "manifest.json" inside a manifest bundle into name and hash pairs, in the order of its
 * "bundles" array. An empty array is a valid manifest and gives an empty list, not an empty
 * optional.
 */
#include "framework/bundles/bundle_manifest.h"

#include "base/files.h"
#include "base/record.h"
#include "platform/io/asset_bundle.h"

namespace Quillmoor {

std::optional<std::vector<BundleKey>> ReadBundleManifest(const AssetBundle& manifestBundle) {
    const auto manifest = ParseJson(manifestBundle.Read("manifest.json").value_or(""));
    const Json* entries = manifest ? FindMember(*manifest, "bundles") : nullptr;
    if (!entries || !IsJsonArray(*entries))
        return std::nullopt;

    std::vector<BundleKey> bundles;
    // One bad entry spoils the whole result, but the lambda cannot leave the function, so the flag
    // carries the failure past the remaining entries.
    bool isSound = true;
    ForEachChild(*entries, [&](const std::string&, const Json& entry) {
        const auto name = MemberOr<std::string>(entry, "name");
        const auto hash = Hash128::Parse(MemberOr<std::string>(entry, "hash"));
        if (hash && IsPlainFileName(name))
            bundles.push_back({name, *hash});
        else
            isSound = false;
    });
    return isSound ? std::optional(bundles) : std::nullopt;
}

} // namespace Quillmoor
