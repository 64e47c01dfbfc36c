#pragma once

#include "platform/graphics/image.h"

/// Draws the scene into memory, at the screen's size unless another is given. Blank when nothing can draw.
[[nodiscard]] Image TakeSnapshot(std::optional<ImageSize> size = {});
