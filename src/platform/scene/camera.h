#pragma once

#include "platform/scene/component.h"
#include "platform/scene/screen.h"

#include <string>

/// The one orthographic camera that draws and picks. It looks at its node's position.
/// Screen points are in pixels from the bottom left.
class Camera final : public Component {
public:
    /// The running camera, if there is one.
    [[nodiscard]] static Camera* Main();

    /// 1 shows the whole design size; 0.5 shows everything twice as large.
    [[nodiscard]] float Size() const { return m_Size; }
    void SetSize(float size);

    [[nodiscard]] Affine WorldToScreen() const;
    [[nodiscard]] Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToScreen().Apply(world); }
    [[nodiscard]] Vec2 ScreenToWorldPoint(Vec2 screen) const { return WorldToScreen().Inverse().Apply(screen); }
    /// Screen pixels to a design pixel, at size 1.
    [[nodiscard]] float PixelScale() const;
    /// The part of the screen that the game fills. Bars cover the rest.
    [[nodiscard]] Rect Stage() const;

    /// The place of a sorting layer in drawing order; that of the first for an unknown name.
    [[nodiscard]] int SortingOrder(std::string_view layer) const;

    void Configure(Attributes& attributes) override;

private:
    void OnEnable() override;

    float m_Size = 1;
    Vec2 m_DesignSize{720, 1280};
    Vec2 m_LargestStage{720, 1560};
    std::vector<std::string> m_SortingLayers{"Default"};
};
