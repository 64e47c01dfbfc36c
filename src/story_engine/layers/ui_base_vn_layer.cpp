/*
 * Runs the life cycle of a layer's direction: begin, run, then end by itself, by a jump or by
 * force. EndDirection is where these ways meet.
 */
#include "story_engine/layers/ui_base_vn_layer.h"

namespace Quillmoor {

void UIBaseVNLayer::Initialization() {
    QLayer::Initialization();
    StayPassive();
}

void UIBaseVNLayer::SetEnableDirection(bool enable) {
    // Raised before the flag changes, so a listener still reads the old value.
    if (!enable)
        OnFinishDirectionEvent->Raise();
    m_IsEnableDirection = enable;
}

void UIBaseVNLayer::CancelDirection() {
    // Dropped first, or EndDirection below would run it.
    m_EndCallback = nullptr;
    if (m_IsEnableDirection)
        FinishDirection();
    if (const bool hasDeclined = m_IsEnableDirection; hasDeclined)
        EndDirection();
}

void UIBaseVNLayer::TakeContinuation(Action endCallback) {
    CancelDirection();
    UpdateEndCallback(std::move(endCallback));
}

void UIBaseVNLayer::BeginDirection() {
    SetEnableDirection(true);
    Show();
}

void UIBaseVNLayer::RunDirection(Routine direction) {
    // One that ends in its first step has run the continuation, which may have started the next routine by now.
    if (const RoutineHandle routine = StartRoutine(EndAfter(std::move(direction))); routine.IsRunning())
        m_Routine = routine;
}

Routine UIBaseVNLayer::EndAfter(Routine direction) {
    co_await direction;
    EndDirection();
}

void UIBaseVNLayer::EndDirection() {
    StopVNRoutine();
    SetEnableDirection(false);
    // Comes last, because the continuation may start the next direction.
    ExecuteEndCallback();
}

} // namespace Quillmoor
