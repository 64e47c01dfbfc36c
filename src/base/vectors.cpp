/*
 * Works out the overlap and bounds of rectangles, and builds, applies and inverts affine maps.
 */
#include "base/vectors.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that lie apart come out with `max` below `min`, which `IsEmpty` reports: 0 to 2
    // with 5 to 7 gives 5 to 2.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

Rect Rect::Union(const Rect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

Rect Rect::Rounded() const {
    return {glm::round(min), glm::round(max)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 along =
        degrees == 0 ? Vec2(1, 0) : Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    return {along * scale.x, Vec2(-along.y, along.x) * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(Apply(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0)
        return {};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {}};
    // The origin is still zero here, so `Apply` does only the turn and scale.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}
