#pragma once

#include "platform/io/bundle_cache.h"

#include <optional>
#include <vector>

namespace Quillmoor {

/// The bundles that a manifest bundle lists, in its order. Empty when the manifest is unreadable, or when any name in
/// it is no plain file name or any hash no hash.
[[nodiscard]] std::optional<std::vector<BundleKey>> ReadBundleManifest(const AssetBundle& manifestBundle);

} // namespace Quillmoor
