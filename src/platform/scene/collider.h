#pragma once

#include "platform/scene/component.h"

/// An area of its node that a touch can hit.
class Collider : public Component {
public:
    /// Both are in the node's own space.
    [[nodiscard]] virtual Rect Bounds() const = 0;
    [[nodiscard]] virtual bool Contains(Vec2 point) const { return Bounds().Contains(point); }
};

class BoxCollider : public Collider {
public:
    [[nodiscard]] Vec2 Center() const { return m_Center; }
    void SetCenter(Vec2 center) { m_Center = center; }
    [[nodiscard]] Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size) { m_Size = size; }

    [[nodiscard]] Rect Bounds() const override { return Rect::Around(m_Center, m_Size); }
    void Configure(Attributes& attributes) override;

private:
    Vec2 m_Center, m_Size;
};
