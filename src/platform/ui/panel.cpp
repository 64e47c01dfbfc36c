/*
 * Settles the drawing order and clip region for a part of the node tree: a depth or layer the
 * panel lacks is looked up through the enclosing panels, with a default past the outermost.
 */
#include "platform/ui/panel.h"

#include "platform/scene/register.h"
#include "platform/scene/scene.h"

REGISTER_ELEMENT(Panel, Panel);

const Panel* Panel::Enclosing() const {
    return GetNode().Parent() ? GetNode().Parent()->GetInParents<Panel>() : nullptr;
}

int Panel::Depth() const {
    if (m_Depth)
        return *m_Depth;
    return Enclosing() ? Enclosing()->Depth() : 0;
}

std::string Panel::SortingLayer() const {
    if (m_SortingLayer)
        return *m_SortingLayer;
    return Enclosing() ? Enclosing()->SortingLayer() : "Default";
}

void Panel::SetDepth(int depth) {
    // An unset depth differs from any number, so even a first SetDepth(0) marks the structure
    // changed.
    if (std::exchange(m_Depth, depth) != depth)
        Scene::Current().MarkStructureChanged();
}

void Panel::SetSortingLayer(std::string layer) {
    if (std::exchange(m_SortingLayer, layer) != layer)
        Scene::Current().MarkStructureChanged();
}

void Panel::SetClipRegion(const Rect& region) {
    SetSize(region.Size());
    // Measured after SetSize, since ClipRegion adds the shift to the resized bounds.
    Change(m_ClipShift, region.min - Bounds().min);
    FitCollider();
}

void Panel::Configure(Attributes& attributes) {
    Area::Configure(attributes);
    if (int depth = 0; attributes.Read("depth", depth))
        m_Depth = depth;
    if (std::string layer; attributes.Read("sorting", layer))
        m_SortingLayer = layer;
    attributes.Read("clip", m_IsClipping);
}
