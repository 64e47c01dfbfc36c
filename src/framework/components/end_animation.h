#pragma once

#include "framework/objects/q_object.h"

namespace Quillmoor {

/// Hears two events of its node's clips: "__END_ANIMATION__" runs the handlers that the template names, and
/// "__END_ANIMATION_INACTIVE_" deactivates the node.
class EndAnimation final : public QObject {
public:
    bool OnMessage(std::string_view name) override;
    void DisposeObject() override { m_Callback.clear(); }

private:
    std::vector<Action> m_Callback;

    BOOST_DESCRIBE_CLASS(EndAnimation, (QObject), (), (), (m_Callback))
};

} // namespace Quillmoor
