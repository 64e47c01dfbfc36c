#pragma once

#include "platform/scene/component.h"

class Widget;

/// Has a widget, by default that of its own node, drawn anew in every frame.
class UpdateWidget final : public Component {
    void Start() override;
    void Update(float deltaTime) override;

    OptionalRef<Widget> m_Widget;

    BOOST_DESCRIBE_CLASS(UpdateWidget, (Component), (), (), (m_Widget))
};
