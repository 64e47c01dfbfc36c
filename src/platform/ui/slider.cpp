/*
 * Turns the finger's place on the track into a value, and the value into the bar's fill and the
 * thumb's position. Presses and drags go through FollowFinger, which snaps the value and reports a
 * change; creation and resizing go straight to SetValue to bring bar and thumb into line.
 */
#include "platform/ui/slider.h"

#include "platform/scene/input.h"
#include "platform/scene/register.h"
#include "platform/ui/view.h"

#include <cmath>

REGISTER_ELEMENT(Slider, Slider, BoxCollider);

void Slider::SetValue(float value) {
    m_Value = Clamp01(value);
    if (m_Bar)
        m_Bar->SetFillAmount(m_Value);
    // Given in the slider's own space, which suits a thumb directly below its node.
    if (m_Thumb)
        m_Thumb->SetPosition(Vec2{Bounds().min.x + Width() * m_Value, Bounds().Center().y});
}

void Slider::OnPress(bool isDown) {
    if (isDown)
        FollowFinger();
}

void Slider::OnDrag(Vec2) {
    FollowFinger();
}

void Slider::FollowFinger() {
    const float x = View::Current().ToLocal(GetNode(), Input::Current().PointerPosition()).x;
    float value = Clamp01((x - Bounds().min.x) / std::max(Width(), 1.f));
    // With 4 steps, 0.62 becomes round(2.48) / 4 = 0.5; with 0 steps the value stays continuous.
    if (const auto steps = static_cast<float>(m_Steps); steps > 0)
        value = std::round(value * steps) / steps;
    // A finger moving within one step runs no handler.
    if (value == m_Value)
        return;
    SetValue(value);
    RunIfSet(m_OnChange);
}

Rect Slider::TouchBounds() const {
    // A track is thinner than a finger, and its thumb reaches past its ends.
    constexpr float kReach = 24;
    const Rect track = Sprite::TouchBounds();
    return {track.min - kReach, track.max + kReach};
}

void Slider::Configure(Attributes& attributes) {
    Sprite::Configure(attributes);
    attributes.Read("value", m_Value);
    attributes.Read("steps", m_Steps);
    attributes.Read("bar", m_Bar);
    attributes.Read("thumb", m_Thumb);
    attributes.Read("change", m_OnChange);
}

void Slider::OnCreate() {
    Sprite::OnCreate();
    AddFittedCollider();
    SetValue(m_Value);
}
