/*
 * Takes the main camera's mapping, or a plain one for the screen, and converts points with it.
 */
#include "platform/ui/view.h"

#include "platform/scene/camera.h"
#include "platform/scene/node.h"

#include <algorithm>

View View::Current() {
    if (const Camera* camera = Camera::Main())
        return {camera->WorldToScreen(), camera->Stage(), camera->PixelScale()};
    const Vec2 screen = Screen::Current().size;
    return {Affine::From(screen / 2.f, 0, Vec2(1)), {{}, screen}, 1};
}

Vec2 View::ToLocal(const Node& node, Vec2 screenPoint) const {
    return (worldToScreen * node.LocalToWorld()).Inverse().Apply(screenPoint);
}

Affine View::ScreenToOutput(Vec2 outputSize) const {
    // The smaller ratio keeps the whole stage in sight: 1000 by 500 into 500 by 500 scales by 0.5,
    // centred.
    const Vec2 fit = outputSize / stage.Size();
    const Vec2 scale = Vec2{1, -1} * std::min(fit.x, fit.y);
    return {{scale.x, 0}, {0, scale.y}, outputSize / 2.f - stage.Center() * scale};
}
