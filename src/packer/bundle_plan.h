#pragma once

#include "packer/source_tree.h"

namespace Packer {

/// Which downloadable asset goes where, by the built-in "AssetBundleSetting".
struct BundlePlan {
    /// What stands before every asset's path inside a bundle.
    std::string assetRoot;
    /// By bundle name. A bundle may be empty.
    std::map<std::string, std::vector<const Asset*>> bundles;
    /// The server's own files, which stay loose.
    std::vector<const Asset*> site;
};

/// An asset that belongs nowhere is a fault.
[[nodiscard]] BundlePlan PlanBundles(const Asset& setting, const SourceTree& content, std::vector<Fault>& faults);

} // namespace Packer
