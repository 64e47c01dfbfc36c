/*
 * Turns two named clip events into handler calls or the hiding of the node, and returns false for
 * other names.
 */
#include "framework/components/end_animation.h"

#include "platform/scene/register.h"

namespace Quillmoor {

REGISTER_COMPONENT(EndAnimation);

bool EndAnimation::OnMessage(std::string_view name) {
    if (name == "__END_ANIMATION__") {
        // Walks a copy, so a handler may lead to DisposeObject, which clears m_Callback, without
        // breaking the loop.
        for (const Action& callback : std::vector(m_Callback))
            callback();
        return true;
    }
    if (name == "__END_ANIMATION_INACTIVE_") {
        Hide();
        return true;
    }
    return false;
}

} // namespace Quillmoor
