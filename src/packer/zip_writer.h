#pragma once

#include <string>
#include <vector>

namespace Packer {

struct ZipEntry {
    std::string name;
    std::string bytes;
};

/// The same entries always give the same bytes. Pictures, music and videos are stored as they are.
[[nodiscard]] std::string MakeZip(const std::vector<ZipEntry>& entries);

} // namespace Packer
