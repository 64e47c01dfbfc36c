#pragma once

#include "base/ambient.h"
#include "platform/scene/collider.h"

#include <optional>

class Button;
class ScrollView;

/// Turns the finger's input into the touch hooks of components. `OnClick` goes to the node that was hit; `OnPress` and
/// `OnDrag` go on to its ancestors too, but a slider, or a scroll view that is dragged along its axis, keeps the drag.
/// A drag is not a click.
class TouchRouter : public Ambient<TouchRouter> {
public:
    /// Handles this frame's input.
    void Route();
    /// Forgets the current touch: no drag, release or click comes of it. Once the finger has lifted, it is too late.
    void CancelTouch();

private:
    struct Touch {
        Ref<Collider> collider;
        std::vector<Ref<Node>> nodes;   ///< The one that was hit, then its ancestors.
        std::vector<Ref<Node>> dragged; ///< Those of them that hear the drag; none until it has begun.
        Ref<Button> button;
        std::vector<Ref<ScrollView>> caught;
        Ref<ScrollView> scrolled;
        Vec2 position;
        bool mayClick = true;
    };

    void Press(Vec2 position);
    void Move(Vec2 position);
    void BeginDrag(Vec2 movement);
    void Release(Vec2 position);
    static void Wheel(Vec2 position, float notches);

    std::optional<Touch> m_Touch;
};
