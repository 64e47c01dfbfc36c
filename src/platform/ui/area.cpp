/*
 * Keeps a rectangle at a node and ties it to the nearest ancestor area that has a size, or else to
 * the stage. UpdateAnchors works out size and position from that frame. Changes of size or pivot
 * pass through OnBoundsChanged, which refits the collider and updates the areas below, and their
 * own resizing carries the change further down.
 */
#include "platform/ui/area.h"

#include "platform/scene/attributes.h"
#include "platform/scene/scene.h"
#include "platform/ui/view.h"

namespace {

bool HasSize(const Area* area) {
    return area && area->Size() != Vec2();
}

Vec2 PointOf(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

/// Reaches the areas that take `node`'s as their enclosing one, through any that have no size.
void UpdateAnchorsBelow(const Node& node) {
    for (const auto& child : node.Children()) {
        Area* const area = child->Get<Area>();
        if (area)
            area->UpdateAnchors();
        // An area with a size reaches those below it through its own SetSize. One without is
        // skipped by EnclosingBounds, so the walk must go on beneath it.
        if (!HasSize(area))
            UpdateAnchorsBelow(*child);
    }
}

} // namespace

Vec2 PivotFraction(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    // The enum runs row by row from the top. Right is 5: x = 5 % 3 = 2 and y = 2 - 5 / 3 = 1,
    // halved to (1, 0.5).
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

void Area::SetSize(Vec2 size) {
    if (!Change(m_Size, Vec2{std::max(size.x, 0.f), std::max(size.y, 0.f)}))
        return;
    OnResized();
    OnBoundsChanged();
}

void Area::SetPivot(Pivot pivot) {
    Node& node = GetNode();
    // Needs the bounds of the old pivot, so it comes before PlacePivot. LocalToParent brings in
    // the node's rotation and scale.
    const Vec2 shift = node.LocalToParent().Apply(PointOf(Bounds(), PivotFraction(pivot))) - Vec2(node.Position());
    node.SetPosition(node.Position() + Vec3(shift, 0));
    // A stretched area is anchored at its own pivot, so the stored point moves along; otherwise
    // the next UpdateAnchors would add the shift a second time.
    if (m_Stretch)
        m_AnchorPoint += shift;
    PlacePivot(pivot);
}

void Area::PlacePivot(Pivot pivot) {
    m_PivotFraction = PivotFraction(pivot);
    if (Change(m_Pivot, pivot))
        OnBoundsChanged();
}

void Area::OnBoundsChanged() {
    FitCollider();
    UpdateAnchorsBelow(GetNode());
}

Rect Area::EnclosingBounds() const {
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (const Area* area = node->Get<Area>(); HasSize(area))
            return area->Bounds();
    }
    const View view = View::Current();
    return Rect::Around({}, view.stage.Size() / view.pixelScale);
}

void Area::UpdateAnchors() {
    if (!m_Anchor && !m_Stretch)
        return;
    Rect frame = EnclosingBounds();
    if (m_Stretch) {
        frame.min += Vec2{m_Stretch->left, m_Stretch->bottom};
        frame.max -= Vec2{m_Stretch->right, m_Stretch->top};
        // Margins that exceed the frame make this size negative, and SetSize then holds it at
        // zero.
        SetSize(frame.Size());
    }
    // Only the anchor's own move is applied, so whatever else has moved the node stays in force.
    const Vec2 point = PointOf(frame, m_Stretch ? m_PivotFraction : PivotFraction(*m_Anchor));
    // If the point goes from (100, 0) to (120, 0), a node at (130, 0) moves to (150, 0) and keeps
    // its offset of 30.
    const Vec2 shift = point - std::exchange(m_AnchorPoint, point);
    GetNode().SetPosition(GetNode().Position() + Vec3(shift, 0));
}

void Area::MarkChanged() const {
    if (GetNode().IsActiveInHierarchy())
        Scene::Current().MarkChanged();
}

void Area::AddFittedCollider() {
    BoxCollider* const present = GetNode().Get<BoxCollider>();
    m_FittedCollider = present ? present : &GetNode().Add<BoxCollider>();
    FitCollider();
}

void Area::FitCollider() const {
    if (!m_FittedCollider)
        return;
    const Rect bounds = TouchBounds();
    m_FittedCollider->SetCenter(bounds.Center());
    m_FittedCollider->SetSize(bounds.Size());
}

Rect Area::TouchBounds() const {
    return {Bounds().min - m_TouchPadding, Bounds().max + m_TouchPadding};
}

void Area::Configure(Attributes& attributes) {
    // Written straight to the field, without the notifications of SetSize. OnCreate brings anchors
    // and collider up to date later.
    attributes.Read("size", m_Size);
    attributes.Read("pivot", m_Pivot);
    m_PivotFraction = PivotFraction(m_Pivot);
    attributes.Read("alpha", m_Alpha);
    attributes.Read("touchPadding", m_TouchPadding);
    if (Pivot anchor{}; attributes.Read("anchor", anchor))
        m_Anchor = anchor;
    if (std::vector<float> margins; attributes.Read("stretch", margins)) {
        if (margins.size() != 1 && margins.size() != 4)
            attributes.Fail("stretch takes one margin or four");
        margins.resize(4, margins.front());
        m_Stretch = {margins[0], margins[1], margins[2], margins[3]};
    }
    if (bool hasCollider = false; attributes.Read("collider", hasCollider) && hasCollider)
        AddFittedCollider();
}

void Area::OnCreate() {
    UpdateAnchors();
    // UpdateAnchors refits the collider only if it changes the size, so an area that is not
    // stretched needs this call.
    FitCollider();
}
