#pragma once

#include "packer/convert/picture.h"

namespace Packer {

struct Atlas {
    /// JSON: the texture's file name, and the rectangle and border of each sprite.
    std::string description;
    Conversion::Ptr png;
};

/// Lays the pictures out on one texture. Each is framed by copies of its edge, so that filtering never bleeds.
[[nodiscard]] Atlas MakeAtlas(const std::string& textureName, const std::vector<Picture>& pictures);

} // namespace Packer
