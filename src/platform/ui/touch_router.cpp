/*
 * Follows one touch from press to release and turns it into hooks on the hit node and its
 * ancestors. A press records that chain, movement past a threshold turns the touch into a drag,
 * and a release gives a click only if no drag began. The state lives in `m_Touch`, which is empty
 * between touches, so a move or release without a press does nothing.
 */
#include "platform/ui/touch_router.h"

#include "platform/scene/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/view.h"

#include <cmath>

namespace {

/// How far, in design pixels, the finger may wander before its touch is a drag.
constexpr float kDragThreshold = 14;

/// The list is a copy, because a hook may cancel the touch that it came from.
template <class... Args>
void Tell(std::vector<Ref<Node>> nodes, void (Component::*hook)(Args...), Args... args) {
    for (const Node* node : nodes) {
        for (Component* component : node ? node->ComponentsNow() : std::vector<Component*>()) {
            // Asked just before each call, because an earlier hook may have stopped this
            // component.
            if (component->IsRunning())
                (component->*hook)(args...);
        }
    }
}

template <class T>
T* Running(const Node* node) {
    T* const component = node ? node->Get<T>() : nullptr;
    return component && component->IsRunning() ? component : nullptr;
}

} // namespace

void TouchRouter::Route() {
    for (const InputEvent& event : Input::Current().Events()) {
        switch (event.kind) {
        case InputEvent::Kind::Press: Press(event.position); break;
        case InputEvent::Kind::Move: Move(event.position); break;
        case InputEvent::Kind::Release: Release(event.position); break;
        case InputEvent::Kind::Wheel: Wheel(event.position, event.wheel); break;
        default: break;
        }
    }
}

void TouchRouter::CancelTouch() {
    if (!m_Touch)
        return;
    if (m_Touch->button)
        m_Touch->button->SetHeld(false);
    for (ScrollView* view : m_Touch->caught) {
        if (view)
            view->Release();
    }
    m_Touch.reset();
}

void TouchRouter::Press(Vec2 position) {
    // A press that arrives before the last release drops the old touch, without a release hook.
    CancelTouch();
    Collider* const collider = Canvas::Current().Raycast(position);
    if (!collider)
        return;

    Touch& touch = m_Touch.emplace(Touch{.collider = collider, .position = position});
    for (Node* node = &collider->GetNode(); node; node = node->Parent()) {
        touch.nodes.emplace_back(node);
        if (ScrollView* const view = Running<ScrollView>(node)) {
            touch.caught.emplace_back(view);
            // A view can claim the press here: the button is then not shown as held, and no click
            // follows.
            if (view->Catch())
                touch.mayClick = false;
        }
    }
    touch.button = collider->GetNode().Get<Button>();
    if (touch.button)
        touch.button->SetHeld(touch.mayClick);
    Tell(touch.nodes, &Component::OnPress, true);
}

void TouchRouter::Move(Vec2 position) {
    if (!m_Touch || position == m_Touch->position)
        return;
    const Vec2 delta = (position - m_Touch->position) / View::Current().pixelScale;
    // Until the drag begins, `position` stays at the press point, so small moves add up. At a
    // pixel scale of 2, 20 screen pixels are 10 design pixels and wait; 30 are 15 and start it. A
    // slider starts at once.
    if (m_Touch->dragged.empty()) {
        if (std::hypot(delta.x, delta.y) < kDragThreshold && !Running<Slider>(m_Touch->nodes.front()))
            return;
        BeginDrag(delta);
    }
    m_Touch->position = position;
    if (m_Touch->scrolled)
        m_Touch->scrolled->Drag(delta);
    Tell(m_Touch->dragged, &Component::OnDrag, delta);
}

void TouchRouter::BeginDrag(Vec2 movement) {
    Touch& touch = *m_Touch;
    touch.mayClick = false;
    if (touch.button)
        touch.button->SetHeld(false);
    // Walks upwards from the hit node. The node that keeps the drag is added before the loop
    // stops, so it hears the drag itself.
    for (const Ref<Node>& node : touch.nodes) {
        touch.dragged.push_back(node);
        if (ScrollView* const view = Running<ScrollView>(node); view && view->IsAlong(movement))
            touch.scrolled = view;
        if (touch.scrolled || Running<Slider>(node))
            break;
    }
}

void TouchRouter::Release(Vec2 position) {
    // The last stretch counts as movement first, so a release far from the press becomes a drag,
    // not a click.
    Move(position);
    if (!m_Touch)
        return;
    // Copied because `CancelTouch` empties `m_Touch`, and the hooks below still need the nodes.
    const Touch touch = *m_Touch;
    CancelTouch();
    const bool isClick = touch.mayClick && touch.collider && Canvas::Current().Raycast(position) == touch.collider;
    Tell(touch.nodes, &Component::OnPress, false);
    if (isClick)
        Tell({touch.nodes.front()}, &Component::OnClick);
}

void TouchRouter::Wheel(Vec2 position, float notches) {
    const Collider* const collider = Canvas::Current().Raycast(position);
    ScrollView* const view = collider ? collider->GetNode().GetInParents<ScrollView>() : nullptr;
    if (view && view->IsRunning())
        view->Wheel(notches);
}
