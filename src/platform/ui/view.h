#pragma once

#include "base/vectors.h"

class Node;

/// How the main camera sees the world now. Without a camera, a design pixel is a screen pixel.
struct View {
    [[nodiscard]] static View Current();

    /// A screen point in the node's own space.
    [[nodiscard]] Vec2 ToLocal(const Node& node, Vec2 screenPoint) const;
    /// From screen points to the pixels, y down, of a window or picture that the stage is fitted into.
    [[nodiscard]] Affine ScreenToOutput(Vec2 outputSize) const;

    Affine worldToScreen;
    Rect stage;       ///< In screen pixels.
    float pixelScale; ///< Screen pixels to a design pixel.
};
