/*
 * Flattens the scene tree into sorted lists of widgets and colliders, and draws or picks from
 * them. Sort rebuilds the lists when the scene's structure count has moved; Collect gives each
 * entry an Order and the index of a Group. Resolve then hands transform, tint and clip down from
 * group to group for one target, the output of Draw or the screen. Both targets share m_Groups, so
 * they must be resolved again after the other was used.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "platform/ui/view.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr Color kPressedShade{0.85f, 0.85f, 0.85f};
constexpr float kFaintestShown = 1.f / 255;

/// Shrinks the world about the button's centre: a small button by a share, a large one by a few pixels.
Affine Sunk(const Button& button) {
    constexpr float kLargestShare = 0.06f;
    constexpr float kLargestPixels = 12;
    // The two limits meet at 200 units: a button 100 wide shrinks by 0.06, or 6 units, and one 600
    // wide by 12 / 600 = 0.02, or 12 units. The 1 keeps an empty button from dividing by zero.
    const float share = std::min(kLargestShare, kLargestPixels / std::max({button.Width(), button.Height(), 1.f}));
    const Vec2 center = button.GetNode().LocalToWorld().Apply(button.Bounds().Center());
    // Scaling by 1 - share and adding center * share leaves the centre where it is.
    return Affine::From(center * share, 0, Vec2(1 - share));
}

int SortingOrder(const std::string& layer) {
    return Camera::Main() ? Camera::Main()->SortingOrder(layer) : 0;
}

} // namespace

void Canvas::Sort() {
    Scene& scene = Scene::Current();
    if (std::exchange(m_SortedAt, scene.StructureCount()) == scene.StructureCount())
        return;
    m_PlaceCount = 0;
    m_Groups.assign(1, {});
    m_Widgets.clear();
    m_Colliders.clear();
    Collect(scene.Root(), {.layer = SortingOrder("Default")}, 0);
    // Components of one node can have equal orders, and a stable sort keeps them in the order in
    // which they were collected.
    std::ranges::stable_sort(m_Widgets, {}, &Entry<Widget>::order);
    std::ranges::stable_sort(m_Colliders, {}, &Entry<Collider>::order);
}

// `order` and `group` are copies, so what a node changes in them reaches its later components and
// its children, but not its siblings.
void Canvas::Collect(const Node& node, Order order, std::size_t group) {
    const auto openGroup = [&](const Area* area, const Panel* panel) {
        m_Groups.push_back({group, area, panel, dynamic_cast<const Button*>(area)});
        group = m_Groups.size() - 1;
    };
    // Places are even, which leaves room for the widgets that go behind their parents.
    const int parentPlace = std::exchange(order.place, m_PlaceCount += 2);

    if (const Panel* panel = node.Get<Panel>()) {
        openGroup(panel, panel);
        if (panel->HasOwnOrder()) {
            // The panel's place becomes a key that ranks above widget depth, so two panels of
            // equal layer and depth never interleave, whatever depths their widgets have. Depth
            // starts again at 0 inside.
            order = {panel->m_SortingLayer ? SortingOrder(*panel->m_SortingLayer) : order.layer,
                     panel->m_Depth.value_or(order.panelDepth), order.place, 0, order.place};
        }
    }
    for (const auto& component : node.Components()) {
        if (auto* const widget = dynamic_cast<Widget*>(component.get())) {
            openGroup(widget, nullptr);
            order.depth = widget->m_Depth.value_or(order.depth);
            // With the parent at place 4 this gives 3: behind the parent, yet in front of the node
            // at place 2, as long as the depths are equal.
            if (widget->m_IsBehindParent)
                order.place = parentPlace - 1;
            // A widget that is not running is left out of the list, but its group and depth still
            // hold for the children.
            if (widget->IsRunning())
                m_Widgets.push_back({order, widget, group});
        } else if (auto* const collider = dynamic_cast<Collider*>(component.get())) {
            if (collider->IsRunning())
                m_Colliders.push_back({order, collider, group});
        } else if (const auto* area = dynamic_cast<Area*>(component.get()); area && area != m_Groups[group].panel) {
            openGroup(area, nullptr);
        }
    }
    for (const auto& child : node.Children()) {
        if (child->IsActiveInHierarchy())
            Collect(*child, order, group);
    }
}

void Canvas::Resolve(const Affine& worldToTarget, const Rect& stage) {
    Sort();
    // The groups are about to hold values for some other target, so the screen cache is void.
    // ResolveForScreen sets its mark again after this call.
    m_ResolvedForScreenAt = 0;
    m_Groups.front() = {.worldToTarget = worldToTarget, .clip = stage};
    // Parents stand before their children in the list, so one pass forward finds each parent
    // finished. The first group is the root, which has no area to read from.
    for (Group& group : m_Groups | std::views::drop(1)) {
        const Group& parent = m_Groups[group.parent];
        group.worldToTarget = parent.worldToTarget;
        group.tint = parent.tint;
        group.tint.a *= group.area->Alpha();
        group.clip = parent.clip;
        if (group.button && group.button->LooksPressed()) {
            // Sunk works in world space, so it is applied before the step to the target. Groups
            // below copy the result, which makes a caption sink with its button.
            group.worldToTarget = group.worldToTarget * Sunk(*group.button);
            group.tint = group.tint * kPressedShade;
        }
        if (group.panel && group.panel->IsClipping()) {
            const Affine toTarget = group.worldToTarget * group.panel->GetNode().LocalToWorld();
            // Intersecting can only narrow the clip, so a nested panel never shows more than the
            // one around it.
            group.clip = group.clip.Intersection(toTarget.Apply(group.panel->VisibleRegion()).Rounded());
        }
    }
}

void Canvas::ResolveForScreen() {
    const std::uint64_t changes = Scene::Current().ChangeCount();
    if (m_ResolvedForScreenAt == changes)
        return;
    const View view = View::Current();
    Resolve(view.worldToScreen, view.stage);
    m_ResolvedForScreenAt = changes;
}

bool Canvas::NeedsDrawing() const {
    return m_DrawnAt != Scene::Current().ChangeCount();
}

void Canvas::Draw(DrawList& list, ImageSize outputSize) {
    // Taken before drawing, so a change made while the widgets draw leaves NeedsDrawing true.
    m_DrawnAt = Scene::Current().ChangeCount();
    const View view = View::Current();
    const Affine toOutput = view.ScreenToOutput(Vec2(outputSize.width, outputSize.height));
    list.Begin(toOutput.Apply(view.stage).Rounded(), view.pixelScale * toOutput.x.x);
    Resolve(toOutput * view.worldToScreen, list.Stage());
    for (const Entry<Widget>& entry : m_Widgets) {
        const Group& group = m_Groups[entry.group];
        // Tint alpha is the product of all alphas on the path, so one faded ancestor drops
        // everything below it.
        if (group.tint.a < kFaintestShown || group.clip.IsEmpty())
            continue;
        Widget& widget = *entry.item;
        list.SetState({group.worldToTarget * widget.GetNode().LocalToWorld(), group.tint * widget.Tint(), group.clip});
        widget.Draw(list);
    }
}

bool Canvas::IsHit(const Entry<Collider>& entry, Vec2 screenPoint) const {
    if (!m_Groups[entry.group].clip.Contains(screenPoint))
        return false;
    // The pressed look is left out: a sunk button is as large to the finger as before.
    const Affine toScreen = m_Groups.front().worldToTarget * entry.item->GetNode().LocalToWorld();
    // A node scaled to zero has no inverse. The determinant is tested first, and such a collider
    // cannot be hit.
    return toScreen.Determinant() != 0 && entry.item->Contains(toScreen.Inverse().Apply(screenPoint));
}

Collider* Canvas::Raycast(Vec2 screenPoint) {
    ResolveForScreen();
    // The list runs from lowest to highest, so the first hit from the back is the top one.
    for (const Entry<Collider>& entry : m_Colliders | std::views::reverse) {
        if (IsHit(entry, screenPoint))
            return entry.item;
    }
    return nullptr;
}

std::vector<Collider*> Canvas::RaycastAll(Vec2 screenPoint) {
    ResolveForScreen();
    std::vector<Collider*> hits;
    for (const Entry<Collider>& entry : m_Colliders | std::views::reverse) {
        if (IsHit(entry, screenPoint))
            hits.push_back(entry.item);
    }
    return hits;
}

template <class T>
std::vector<Canvas::Shown<T>> Canvas::OnStage(const std::vector<Entry<T>>& entries) {
    ResolveForScreen();
    std::vector<Shown<T>> shown;
    for (const Entry<T>& entry : entries) {
        const Group& group = m_Groups[entry.group];
        // Unlike in IsHit, the group's own transform is used, so the bounds of a pressed button
        // are the sunk ones.
        const Affine toScreen = group.worldToTarget * entry.item->GetNode().LocalToWorld();
        const Rect bounds = toScreen.Apply(entry.item->Bounds()).Intersection(group.clip);
        // Colliders are listed however faint their group is, in line with Raycast, which does not
        // look at alpha either.
        if (!bounds.IsEmpty() && (std::same_as<T, Collider> || group.tint.a >= kFaintestShown))
            shown.push_back({entry.item, bounds});
    }
    return shown;
}

std::vector<Canvas::Shown<Widget>> Canvas::ShownWidgets() {
    return OnStage(m_Widgets);
}

std::vector<Canvas::Shown<Collider>> Canvas::ShownColliders() {
    return OnStage(m_Colliders);
}
