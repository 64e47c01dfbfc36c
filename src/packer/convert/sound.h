#pragma once

#include "packer/asset.h"

namespace Packer {

/// A tune in ABC notation as a stereo Ogg that repeats without a seam, as loud as every other tune.
[[nodiscard]] Conversion::Ptr MakeMusic(std::string abc);

/// A recipe of SoX effects as a mono WAV, as loud as every other effect unless it asks otherwise.
[[nodiscard]] Conversion::Ptr MakeEffect(std::string recipe);

} // namespace Packer
