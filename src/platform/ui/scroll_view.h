#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/panel.h"

/// A clipping panel whose children are dragged along one axis. Its own node moves with them, while the region that
/// shows stays in place. The content's extent is that of the widgets below it.
class ScrollView : public Panel {
public:
    /// Stops, and brings the content's pivot to the view's. Until code has placed the content, this also happens
    /// before the first frame.
    void ResetPosition();
    /// Where content rests that is smaller than the view: by default at its start.
    void SetContentPivot(Pivot pivot) { m_ContentPivot = pivot; }
    [[nodiscard]] Pivot ContentPivot() const { return m_ContentPivot; }

    /// From 0 at the top or left end to 1 at the other.
    [[nodiscard]] float DragAmount() const;
    void SetDragAmount(float amount);

    [[nodiscard]] Rect VisibleRegion() const override;
    void Configure(Attributes& attributes) override;

protected:
    void OnCreate() override;
    [[nodiscard]] Rect TouchBounds() const override { return VisibleRegion(); }

private:
    friend class TouchRouter;

    /// The offsets at which the content's start, and its end, meet those of the view.
    struct Range {
        float start, end;
    };

    void Start() override;
    void Update(float deltaTime) override;

    /// Stops a glide, and answers whether it was a fast one.
    bool Catch();
    [[nodiscard]] bool IsAlong(Vec2 movement) const;
    void Drag(Vec2 delta);
    void Release() { m_IsHeld = false; }
    void Wheel(float notches);

    void Glide(float deltaTime);
    void PlaceAt(float offset);
    void MoveTo(float offset);
    [[nodiscard]] Vec2 Forward() const;
    [[nodiscard]] float PivotAmount() const;
    [[nodiscard]] Range MeasureRange() const;

    Direction m_Direction = Direction::Vertical;
    Pivot m_ContentPivot = Pivot::TopLeft;
    float m_Padding = 0;
    float m_Offset = 0; ///< Grows toward the content's end.
    float m_Velocity = 0;
    float m_DraggedThisFrame = 0;
    bool m_IsHeld = false;
    bool m_IsGliding = false;
    bool m_WasPlaced = false;
};
