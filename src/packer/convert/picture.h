#pragma once

#include "packer/asset.h"

#include <array>

namespace Packer {

/// One picture of an SVG source, with everything that it includes.
struct Picture {
    std::vector<std::string> names;
    int width = 0;
    int height = 0;
    /// Left, top, right, bottom; all 0 unless it is nine-sliced.
    std::array<int, 4> border{};
    Conversion::Ptr png;
};

/// The one picture of "name.svg", or all those of "any.sheet.svg".
[[nodiscard]] std::vector<Picture> ReadPictures(const std::filesystem::path& file);

} // namespace Packer
