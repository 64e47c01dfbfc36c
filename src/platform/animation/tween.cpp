/*
 * Takes a node's position or alpha to a target: Begin stores both ends and calls Restart, and
 * Animate then hands Apply the eased share until the time is up.
 */
#include "platform/animation/tween.h"

#include "platform/animation/keyframes.h"
#include "platform/ui/area.h"

namespace {

template <class T>
T& TweenOf(Node& node) {
    T* tween = node.Get<T>();
    return tween ? *tween : node.Add<T>();
}

} // namespace

void Tween::Restart(float seconds, Ease ease) {
    m_Duration = seconds;
    m_Elapsed = 0;
    m_Ease = ease;
    SetEnabled(true);
    // Applies at once, so both ends must already be set; a duration of zero finishes here and
    // switches the tween off again.
    Animate(0);
}

void Tween::Animate(float deltaTime) {
    m_Elapsed += deltaTime;
    const bool isDone = m_Elapsed >= m_Duration;
    // A duration of zero counts as done, so it is never divided by.
    Apply(isDone ? 1 : Eased(m_Ease, m_Elapsed / m_Duration));
    SetEnabled(!isDone);
}

TweenPosition& TweenPosition::Begin(Node& node, float seconds, const Vec3& to, Ease ease) {
    auto& tween = TweenOf<TweenPosition>(node);
    tween.m_From = node.Position();
    tween.m_To = to;
    tween.Restart(seconds, ease);
    return tween;
}

void TweenPosition::Apply(float share) {
    GetNode().SetPosition(Blended(m_From, m_To, share));
}

TweenAlpha& TweenAlpha::Begin(Node& node, float seconds, float to, Ease ease) {
    auto& tween = TweenOf<TweenAlpha>(node);
    // Without an Area the start is left as it was, and Apply writes nothing.
    if (const Area* area = node.Get<Area>())
        tween.m_From = area->Alpha();
    tween.m_To = to;
    tween.Restart(seconds, ease);
    return tween;
}

void TweenAlpha::Apply(float share) {
    if (Area* area = GetNode().Get<Area>())
        area->SetAlpha(Blended(m_From, m_To, share));
}
