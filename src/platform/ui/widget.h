#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/ui/area.h"

/// Something that is drawn. By itself it is an invisible rectangle, for grouping, fading and anchoring.
class Widget : public Area {
public:
    /// The colour's alpha is the widget's alpha. Only that passes to the nodes below.
    [[nodiscard]] Color GetColor() const { return {m_Color.r, m_Color.g, m_Color.b, Alpha()}; }
    void SetColor(Color color);

    /// The order within its panel. A widget without a depth of its own has that of the widget that it lies in.
    [[nodiscard]] int Depth() const;
    void SetDepth(int depth);

    /// Sizes the widget to what it shows.
    virtual void MakePixelPerfect() {}

    void Configure(Attributes& attributes) override;

protected:
    /// Adds quads in the node's own space; the list applies the transform, colour, alpha and clipping. It must not
    /// change the scene. Call `MarkChanged` whenever the result would differ.
    virtual void Draw(DrawList&) {}
    /// What all of its quads are multiplied by, apart from the alpha.
    [[nodiscard]] virtual Color Tint() const { return m_Color; }

private:
    friend class Canvas;

    Color m_Color;
    std::optional<int> m_Depth;
    bool m_IsBehindParent = false;
};

/// The rectangle, in the node's own space, around the enabled widgets on it and on its active descendants.
[[nodiscard]] std::optional<Rect> WidgetBounds(const Node& node);

/// How a picture is mirrored.
enum class Flip { None, Horizontal, Vertical, Both };

/// The map that mirrors `bounds` in place.
[[nodiscard]] Affine Mirror(const Rect& bounds, Flip flip);
