/*
 * Turns drags, wheel notches and calls from code into one offset along the scrolling axis, which
 * MoveTo applies to the node. The allowed offsets are measured afresh from the content each time,
 * so they follow its size. While the content is held, Update makes a velocity of the drags; after
 * the release, Glide uses that up and springs back whatever was pulled past an end. PlaceAt is the
 * way to put content at rest: it drops the velocity before moving.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/register.h"
#include "platform/ui/widget.h"

#include <algorithm>
#include <cmath>

REGISTER_ELEMENT(ScrollView, ScrollView, BoxCollider);

namespace {

constexpr float kWheelStep = 110;
/// The share of a drag that moves content already pulled past its end.
constexpr float kOverscrollGive = 0.35f;

// In design pixels a second.
constexpr float kRestingSpeed = 20;
constexpr float kFastSpeed = 300;

// The seconds in which each falls to 1/e.
constexpr float kVelocityMemory = 0.03f;
constexpr float kGlideDecay = 0.35f;
constexpr float kSpringDecay = 0.06f;

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

} // namespace

Vec2 ScrollView::Forward() const {
    return m_Direction == Direction::Vertical ? Vec2{0, 1} : Vec2{-1, 0};
}

float ScrollView::PivotAmount() const {
    const Vec2 fraction = PivotFraction(m_ContentPivot);
    return m_Direction == Direction::Vertical ? 1 - fraction.y : fraction.x;
}

ScrollView::Range ScrollView::MeasureRange() const {
    const Rect content = WidgetBounds(GetNode()).value_or(Rect{});
    const Rect view = ClipRegion();
    // With a view from 0 to 100 and content from -200 to 100, the vertical range is 0 to 200; a
    // padding of 10 widens it to -10 to 210.
    Range range = m_Direction == Direction::Vertical ? Range{view.max.y - content.max.y, view.min.y - content.min.y}
                                                     : Range{content.min.x - view.min.x, content.max.x - view.max.x};
    range = {range.start - m_Padding, range.end + m_Padding};
    // Content smaller than the view gives a reversed range, which collapses to the one offset
    // where the pivots meet.
    if (range.end < range.start)
        range.start = range.end = Lerp(range.start, range.end, PivotAmount());
    return range;
}

Rect ScrollView::VisibleRegion() const {
    const Vec2 shift = Forward() * m_Offset;
    return {ClipRegion().min - shift, ClipRegion().max - shift};
}

void ScrollView::ResetPosition() {
    SetDragAmount(PivotAmount());
}

float ScrollView::DragAmount() const {
    const auto [start, end] = MeasureRange();
    return end > start ? Clamp01((m_Offset - start) / (end - start)) : 0;
}

void ScrollView::SetDragAmount(float amount) {
    const auto [start, end] = MeasureRange();
    PlaceAt(Lerp(start, end, Clamp01(amount)));
}

void ScrollView::PlaceAt(float offset) {
    m_WasPlaced = true;
    m_Velocity = 0;
    MoveTo(offset);
}

void ScrollView::MoveTo(float offset) {
    Node& node = GetNode();
    const Vec2 step = Forward() * (offset - std::exchange(m_Offset, offset));
    // Applying the node's own transform to the step adds it to the present position, with rotation
    // and scale heeded.
    node.SetPosition(Vec3(node.LocalToParent().Apply(step), node.Position().z));
    FitCollider();
}

bool ScrollView::Catch() {
    // Gliding is set while still held, so that Update goes on to Glide after the release, if only
    // to spring back.
    m_IsHeld = m_IsGliding = true;
    m_DraggedThisFrame = 0;
    return std::abs(std::exchange(m_Velocity, 0.f)) > kFastSpeed;
}

bool ScrollView::IsAlong(Vec2 movement) const {
    return (std::abs(movement.y) >= std::abs(movement.x)) == (m_Direction == Direction::Vertical);
}

void ScrollView::Drag(Vec2 delta) {
    // The finger moves in a space where the stretches past either end are longer.
    const Range range = MeasureRange();
    const auto scaleOverscroll = [range](float offset, float factor) {
        const float inside = std::clamp(offset, range.start, range.end);
        return inside + (offset - inside) * factor;
    };
    // Content pulled 7 before its start counts as 20 of finger travel; 20 more make 40, which
    // shows as 14.
    const float finger = scaleOverscroll(m_Offset, 1 / kOverscrollGive) + Dot(delta, Forward());
    const float offset = scaleOverscroll(finger, kOverscrollGive);
    m_DraggedThisFrame += offset - m_Offset;
    MoveTo(offset);
}

void ScrollView::Wheel(float notches) {
    const auto [start, end] = MeasureRange();
    PlaceAt(std::clamp(m_Offset - notches * kWheelStep, start, end));
}

void ScrollView::Start() {
    if (!m_WasPlaced)
        ResetPosition();
}

void ScrollView::Update(float deltaTime) {
    // Each frame blends its speed into the old velocity, which keeps about 37% of its weight after
    // 0.03 seconds, so the end of a drag decides the glide. The speed is a division by the frame's
    // time, which must not be zero.
    if (m_IsHeld && deltaTime > 0)
        m_Velocity = Lerp(std::exchange(m_DraggedThisFrame, 0.f) / deltaTime, m_Velocity,
                          std::exp(-deltaTime / kVelocityMemory));
    else if (m_IsGliding)
        Glide(deltaTime);
}

void ScrollView::Glide(float deltaTime) {
    const auto [start, end] = MeasureRange();
    const float offset = m_Offset + m_Velocity * deltaTime;
    const float inside = std::clamp(offset, start, end);
    const float spring = std::exp(-deltaTime / kSpringDecay);
    const float overscroll = (offset - inside) * spring;
    // Inside the range the velocity fades slowly; past an end it dies as fast as the spring, which
    // brings resting content from 30 too far to about 11 in 0.06 seconds.
    m_Velocity *= offset == inside ? std::exp(-deltaTime / kGlideDecay) : spring;

    m_IsGliding = std::abs(m_Velocity) > kRestingSpeed || std::abs(overscroll) > 0.5f;
    if (m_IsGliding)
        MoveTo(inside + overscroll);
    else
        PlaceAt(inside);
}

void ScrollView::Configure(Attributes& attributes) {
    Panel::Configure(attributes);
    attributes.Read("direction", m_Direction);
    attributes.Read("contentPivot", m_ContentPivot);
    attributes.Read("padding", m_Padding);
}

void ScrollView::OnCreate() {
    SetClipping(true);
    Panel::OnCreate();
    AddFittedCollider();
}
