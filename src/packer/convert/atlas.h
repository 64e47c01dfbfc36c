#pragma once

#include "packer/convert/picture.h"

#include <map>

namespace Packer {

struct Atlas {
    /// JSON: the texture's file name, and each sprite's rectangle, border and, if it has its own, texture.
    std::string description;
    /// By file name.
    std::map<std::string, Conversion::Ptr> pngs;
};

/// Lays the pictures out on one texture, but gives each large one its own, so that the game decodes only the costume
/// that is worn. Each is framed by copies of its edge, so that filtering never bleeds.
[[nodiscard]] Atlas MakeAtlas(const std::string& name, const std::vector<Picture>& pictures);

} // namespace Packer
