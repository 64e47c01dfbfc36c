/*
 * Moves a control of another screen under the tutorial and back. The constructor notes the parent,
 * order, position, panel settings and enabled colliders before it changes them, and Lower restores
 * them from these notes. A panel at kLiftedDepth does the raising, either one that was there or
 * one added for the purpose.
 */
#include "screens/tutorial/lifted_control.h"

#include "platform/ui/panel.h"

namespace {

constexpr int kLiftedDepth = 99;
constexpr const char* kLiftedLayer = "Tutorial";

/// The closet's list is shown at a place of its own, and its scroll view must rise with it.
constexpr std::string_view kClothesTab = "ClothesTab";
const Vec2 kClothesTabPosition{-155, 0};

void Raise(Panel& panel) {
    panel.SetDepth(kLiftedDepth);
    panel.SetSortingLayer(kLiftedLayer);
}

} // namespace

LiftedControl::LiftedControl(Node& control, Node& tutorial)
    : m_Control(&control), m_ParentTransform(control.Parent()), m_SiblingIndex(control.SiblingIndex()),
      m_Position(control.Position()) {
    const bool isClothesTab = control.Name() == kClothesTab;
    m_OwnPanel = isClothesTab ? control.GetInChildren<Panel>() : control.Get<Panel>();
    if (m_OwnPanel) {
        m_DepthValue = m_OwnPanel->Depth();
        m_LayerName = m_OwnPanel->SortingLayer();
        Raise(*m_OwnPanel);
    }
    // Tests the control itself, not m_OwnPanel: for the clothes tab that may be a child's panel,
    // and the tab then gets one of its own as well.
    if (!control.Get<Panel>()) {
        m_AddedPanel = &control.Add<Panel>();
        Raise(*m_AddedPanel);
    }
    SwitchOffColliders();

    // The control's world position in the tutorial's own coordinates, so that it does not jump
    // when its parent changes.
    const Vec2 position = tutorial.LocalToWorld().Inverse().Apply(control.WorldPosition());
    control.SetParent(&tutorial);
    control.SetPosition(isClothesTab ? kClothesTabPosition : position);
}

void LiftedControl::SwitchOffColliders() {
    m_Control->ForEach([this](const Node& node) {
        // Only enabled colliders are noted, so Lower does not switch on one that was off before.
        if (auto* collider = node.Get<BoxCollider>(); collider && collider->IsEnabled())
            m_Colliders.emplace_back(collider);
    });
    for (BoxCollider* collider : m_Colliders)
        collider->SetEnabled(false);
}

void LiftedControl::Lower() const {
    // Without its screen the control stays under the tutorial, and goes with it.
    if (!m_Control || !m_ParentTransform)
        return;
    // The parent comes first, since the sibling index and the position are counted within it.
    m_Control->SetParent(m_ParentTransform);
    m_Control->SetSiblingIndex(m_SiblingIndex);
    m_Control->SetPosition(m_Position);
    for (BoxCollider* collider : m_Colliders) {
        if (collider)
            collider->SetEnabled(true);
    }
    if (m_OwnPanel) {
        m_OwnPanel->SetDepth(m_DepthValue);
        m_OwnPanel->SetSortingLayer(m_LayerName);
    }
    if (m_AddedPanel)
        m_AddedPanel->Destroy();
}
