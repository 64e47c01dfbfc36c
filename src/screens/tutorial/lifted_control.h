#pragma once

#include "platform/scene/node.h"

class BoxCollider;
class Panel;

/// A control of another screen that stands above the tutorial's dimmer, where it can be seen but not touched.
class LiftedControl {
public:
    /// Moves `control` under `tutorial`. It stays where it is on the screen.
    LiftedControl(Node& control, Node& tutorial);

    /// Puts everything back as it was.
    void Lower() const;

private:
    void SwitchOffColliders();

    Ref<Node> m_Control;
    Ref<Node> m_ParentTransform;
    std::size_t m_SiblingIndex;
    Vec3 m_Position;
    /// A panel that was there already, and its place in the drawing order.
    Ref<Panel> m_OwnPanel;
    int m_DepthValue = 0;
    std::string m_LayerName;
    /// For a control that had none of its own.
    Ref<Panel> m_AddedPanel;
    std::vector<Ref<BoxCollider>> m_Colliders;
};
