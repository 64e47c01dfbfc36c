/*
 * Gives a sprite a click action, a collider fitted to it and a held state, which asks for a new
 * frame only when the look really changes.
 */
#include "platform/ui/button.h"

#include "platform/scene/register.h"

REGISTER_ELEMENT(Button, Button, BoxCollider);

bool Button::LooksPressed() const {
    constexpr Vec2 kFullScreen{700, 1200};
    // Only an area that reaches both limits counts as full screen: 700 by 300 still looks pressed.
    return m_IsHeld && m_HasPressedLook && (Width() < kFullScreen.x || Height() < kFullScreen.y);
}

void Button::SetHeld(bool isHeld) {
    const bool lookedPressed = LooksPressed();
    m_IsHeld = isHeld;
    if (LooksPressed() != lookedPressed)
        MarkChanged();
}

void Button::OnClick() {
    RunIfSet(m_OnClick);
}

void Button::Configure(Attributes& attributes) {
    Sprite::Configure(attributes);
    attributes.Read("click", m_OnClick);
    attributes.Read("pressedLook", m_HasPressedLook);
}

void Button::OnCreate() {
    Sprite::OnCreate();
    AddFittedCollider();
}
