#pragma once

#include "platform/scene/node.h"

class Panel;

/// A control of another screen that stands above the tutorial's dimmer, where it can be seen but not touched.
class LiftedControl {
public:
    /// Moves `control` under `tutorial`. It stays where it is on the screen.
    LiftedControl(Node& control, Node& tutorial);

    /// Puts everything back as it was.
    void Lower() const;

private:
    /// A panel's place in the drawing order before it was raised.
    struct PanelOrder {
        Ref<Panel> panel;
        int depth;
        std::string layerName;
    };

    void Raise(Panel& panel);
    void SetTouchable(bool isTouchable) const;

    Ref<Node> m_Control;
    Ref<Node> m_ParentTransform;
    std::size_t m_SiblingIndex;
    Vec3 m_Position;
    std::vector<PanelOrder> m_RaisedPanels;
    /// For a control that had none of its own.
    Ref<Panel> m_AddedPanel;
};
