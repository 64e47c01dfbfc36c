/*
 * Resolves what a widget takes from the tree around it: its depth comes from the nearest ancestor
 * that has one, and its measured bounds from the nodes below.
 */
#include "platform/ui/widget.h"

#include "platform/scene/register.h"
#include "platform/scene/scene.h"
#include "platform/ui/panel.h"

REGISTER_ELEMENT(Widget, Widget);

namespace {

void IncludeWidgets(const Node& node, const Affine& toTarget, std::optional<Rect>& bounds) {
    const auto include = [&](const Rect& local) {
        const Rect rect = toTarget.Apply(local);
        bounds = bounds ? bounds->Union(rect) : rect;
    };
    // Empty rectangles are left out, since a union with one could stretch the result to a place
    // where nothing lies.
    if (const Widget* widget = node.Get<Widget>(); widget && widget->IsEnabled() && !widget->Bounds().IsEmpty())
        include(widget->Bounds());
    for (const auto& child : node.Children()) {
        if (!child->IsActive())
            continue;
        // A clipping panel counts as its visible region, whatever lies inside, so scrolled content
        // does not enlarge the bounds.
        if (const Panel* panel = child->Get<Panel>(); panel && panel->IsClipping())
            include(child->LocalToParent().Apply(panel->VisibleRegion()));
        else
            IncludeWidgets(*child, toTarget * child->LocalToParent(), bounds);
    }
}

} // namespace

void Widget::SetColor(Color color) {
    Change(m_Color, {color.r, color.g, color.b});
    SetAlpha(color.a);
}

int Widget::Depth() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        if (const Widget* widget = node->Get<Widget>(); widget && widget->m_Depth)
            return *widget->m_Depth;
        // Checked after the widget on the same node, so a depth set beside the panel still counts,
        // but none from above it.
        if (const Panel* panel = node->Get<Panel>(); panel && panel->HasOwnOrder())
            break;
    }
    return 0;
}

void Widget::SetDepth(int depth) {
    // The old value may be unset, so setting 0 for the first time also counts as a change.
    if (std::exchange(m_Depth, depth) != depth)
        Scene::Current().MarkStructureChanged();
}

void Widget::Configure(Attributes& attributes) {
    if (Color color; attributes.Read("color", color))
        SetColor(color);
    Area::Configure(attributes);
    if (int depth = 0; attributes.Read("depth", depth))
        m_Depth = depth;
    attributes.Read("behind", m_IsBehindParent);
}

std::optional<Rect> WidgetBounds(const Node& node) {
    std::optional<Rect> bounds;
    IncludeWidgets(node, {}, bounds);
    return bounds;
}

Affine Mirror(const Rect& bounds, Flip flip) {
    const Vec2 sign{flip == Flip::Horizontal || flip == Flip::Both ? -1 : 1,
                    flip == Flip::Vertical || flip == Flip::Both ? -1 : 1};
    // Each flipped axis maps x to twice the centre minus x: with bounds from 10 to 30, 10 becomes
    // 40 - 10 = 30.
    return {{sign.x, 0}, {0, sign.y}, bounds.Center() * (1.f - sign)};
}
