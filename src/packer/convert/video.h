#pragma once

#include "packer/asset.h"

namespace Packer {

/// A recipe for a slow move over a still picture, as a silent H.264 MP4.
[[nodiscard]] Conversion::Ptr MakeVideo(const std::filesystem::path& recipeFile);

} // namespace Packer
