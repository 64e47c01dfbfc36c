#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

[[nodiscard]] constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Not clamped.
template <class T>
[[nodiscard]] constexpr T Lerp(const T& from, const T& to, float progress) {
    return from * (1 - progress) + to * progress;
}

/// Channels from 0 to 1, not premultiplied. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    [[nodiscard]] static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        constexpr auto channel = [](int byte) { return static_cast<float>(byte) / 255; };
        return {channel(r), channel(g), channel(b), channel(a)};
    }

    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle. Its `min` edges are inside it, its `max` edges outside.
struct Rect {
    Vec2 min, max;

    [[nodiscard]] static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] Vec2 Center() const { return (min + max) / 2.f; }
    [[nodiscard]] bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    [[nodiscard]] Rect Intersection(const Rect& other) const;
    [[nodiscard]] Rect Union(const Rect& other) const;
    /// With each edge at the nearest whole number.
    [[nodiscard]] Rect Rounded() const;

    bool operator==(const Rect&) const = default;
};

/// A map of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin;

    /// Scales, then turns counter-clockwise, then moves.
    [[nodiscard]] static Affine From(Vec2 position, float degrees, Vec2 scale);

    [[nodiscard]] Vec2 Apply(Vec2 point) const { return x * point.x + y * point.y + origin; }
    /// The upright rectangle around the mapped corners.
    [[nodiscard]] Rect Apply(const Rect& rect) const;
    [[nodiscard]] float Determinant() const { return x.x * y.y - y.x * x.y; }
    /// The identity for a map that flattens the plane.
    [[nodiscard]] Affine Inverse() const;

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
    }
};
