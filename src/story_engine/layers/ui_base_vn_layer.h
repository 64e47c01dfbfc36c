#pragma once

#include "base/per_run.h"
#include "framework/objects/q_layer.h"

namespace Quillmoor {

/// Shows one part of each story record. Its `UpdateUI` takes the part and a continuation, and starts the layer's
/// *direction*: its timed effect, or its typing. When that ends, by itself or through `FinishDirection`, the layer is
/// idle again before the continuation runs, once, so the continuation may well hand it the next record.
class UIBaseVNLayer : public QLayer {
public:
    /// Raised whenever any layer's direction ends.
    static inline PerRun<Event<>> OnFinishDirectionEvent;

    /// A story layer takes no back key, and never counts as the top layer.
    void Initialization() override;

    /// Jumps a running direction to its end. A layer may decline, and then keeps its flag.
    virtual void FinishDirection() = 0;
    /// Ends a running direction whatever it is, and drops the continuation: the story has gone elsewhere.
    void CancelDirection();

    /// The direction flag. Clearing it raises `OnFinishDirectionEvent`.
    [[nodiscard]] bool EnableDirection() const { return m_IsEnableDirection; }
    void SetEnableDirection(bool enable);
    /// The flag, but only while the layer is shown.
    [[nodiscard]] bool IsEnableDirection() const { return m_IsEnableDirection && GetNode().IsActive(); }

    void StopVNRoutine() { std::exchange(m_Routine, {}).Stop(); }
    void UpdateEndCallback(Action callback) { m_EndCallback = std::move(callback); }
    void ExecuteEndCallback() { RunOnce(m_EndCallback); }

protected:
    UIBaseVNLayer() = default;

    /// The first step of `UpdateUI`: cancels what still runs, and stores the new continuation.
    void TakeContinuation(Action endCallback);
    /// Sets the flag and shows the layer.
    void BeginDirection();
    /// Runs the routine and then `EndDirection`, which may be before this returns.
    void RunDirection(Routine direction);
    /// Stops the routine, clears the flag and runs the continuation.
    virtual void EndDirection();

    RoutineHandle m_Routine;
    Action m_EndCallback;
    bool m_IsEnableDirection = false;

private:
    Routine EndAfter(Routine direction);

    BOOST_DESCRIBE_CLASS(UIBaseVNLayer, (QLayer), (), (), ())
};

} // namespace Quillmoor
