#pragma once

#include "packer/asset.h"
#include "packer/fault.h"

#include <map>

namespace Packer {

/// What a folder of sources will become. Reading it converts nothing yet.
struct SourceTree {
    /// By path.
    std::map<std::string, Asset, std::less<>> assets;
    /// Sources that yield nothing.
    std::vector<Fault> broken;
    /// Table rows that were left out because an earlier row has their INDEX.
    std::vector<Fault> repeatedRows;
};

[[nodiscard]] SourceTree ReadSourceTree(const std::filesystem::path& root);

} // namespace Packer
