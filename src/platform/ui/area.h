#pragma once

#include "platform/graphics/atlas.h"
#include "platform/scene/collider.h"
#include "platform/scene/node.h"

#include <optional>

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
[[nodiscard]] Vec2 PivotFraction(Pivot pivot);

/// What widgets, panels and grids have in common: a rectangle at their node, which may be tied to the area that it
/// lies in, and an alpha that passes to everything below the node.
class Area : public Component {
public:
    [[nodiscard]] Vec2 Size() const { return m_Size; }
    [[nodiscard]] float Width() const { return m_Size.x; }
    [[nodiscard]] float Height() const { return m_Size.y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, m_Size.y}); }
    void SetHeight(float height) { SetSize({m_Size.x, height}); }
    /// In the node's own space.
    [[nodiscard]] Rect Bounds() const { return {-m_Size * m_PivotFraction, m_Size - m_Size * m_PivotFraction}; }

    /// The point of the rectangle at which the node stands.
    [[nodiscard]] Pivot GetPivot() const { return m_Pivot; }
    /// The rectangle stays where it is seen, and the node moves to the new pivot.
    void SetPivot(Pivot pivot);

    [[nodiscard]] float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { Change(m_Alpha, Clamp01(alpha)); }

    /// Follows the enclosing area again. It happens by itself on activation and whenever that area is resized.
    void UpdateAnchors();

    /// Asks for a new frame, if this could be seen.
    void MarkChanged() const;

    void Configure(Attributes& attributes) override;

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateAnchors(); }
    virtual void OnResized() {}

    /// Sets a field that shows, and answers whether it changed.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value)
            return false;
        field = value;
        MarkChanged();
        return true;
    }

    /// Leaves the node where it is, so that the rectangle moves.
    void PlacePivot(Pivot pivot);
    void SetStretch(const Margins& margins) { m_Stretch = margins; }
    /// Makes the node's box collider follow `TouchBounds`, and adds one if there is none.
    void AddFittedCollider();
    void FitCollider() const;
    [[nodiscard]] virtual Rect TouchBounds() const;

private:
    [[nodiscard]] Rect EnclosingBounds() const;
    void OnBoundsChanged();

    Vec2 m_Size;
    Pivot m_Pivot = Pivot::Center;
    Vec2 m_PivotFraction{0.5f};
    float m_Alpha = 1;
    std::optional<Pivot> m_Anchor;
    std::optional<Margins> m_Stretch;
    Vec2 m_AnchorPoint; ///< The share of the node's position that the anchor accounts for.
    Vec2 m_TouchPadding;
    Ref<BoxCollider> m_FittedCollider;
};
