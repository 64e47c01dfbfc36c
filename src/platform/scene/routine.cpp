/*
 * Runs coroutines over many frames. Each started routine has one RoutineState, shared with the
 * routines it awaits, which records the innermost waiting frame and when it may go on. The
 * awaiters store this through Wait, and RunDue resumes whatever IsDue lets through. Once the
 * outermost routine ends or is stopped, its state is marked as ended, its frame destroyed and the
 * entry dropped.
 */
#include "platform/scene/routine.h"

#include "platform/scene/time.h"

#include <algorithm>
#include <limits>
#include <optional>

struct RoutineState {
    void Wait(std::coroutine_handle<> frame, float seconds, const std::function<bool()>* until) {
        // Frame times are floats, so their sum misses a whole second by a hair.
        constexpr double kSlack = 1e-5;
        waiting = frame;
        // A wait of no seconds is already over by the clock; the frame number is what holds it
        // until a later frame.
        sinceFrame = Time::FrameCount();
        wakeTime = Time::Now() + seconds - kSlack;
        condition = until;
    }

    [[nodiscard]] bool IsDue() const {
        return !ended && sinceFrame < Time::FrameCount() && wakeTime <= Time::Now() && (!condition || (*condition)());
    }

    void Resume() {
        stepping = true;
        waiting.resume();
        stepping = false;
        if (ended)
            routine.reset();
    }

    void Stop() {
        // A routine that stops itself is still running, so it is only marked here, and Resume
        // destroys it once it has suspended.
        if (!std::exchange(ended, true) && !stepping)
            routine.reset();
    }

    std::optional<Routine> routine;
    /// The innermost of the routines that await one another.
    std::coroutine_handle<> waiting;
    std::uint64_t sinceFrame = 0;
    double wakeTime = 0;
    const std::function<bool()>* condition = nullptr;
    bool stepping = false;
    bool ended = false;
};

namespace {

Routine Delayed(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

std::coroutine_handle<> Routine::ResumeCaller::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    if (!promise.caller)
        promise.state->ended = true;
    // A stopped routine must not go on into its caller: control returns to Resume, which destroys
    // the frames.
    return promise.state->ended ? std::noop_coroutine() : promise.caller;
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    m_Frame.promise().state = caller.promise().state;
    m_Frame.promise().caller = caller;
    if (caller.promise().state->ended)
        return std::noop_coroutine();
    return m_Frame;
}

void Seconds::await_suspend(Routine::Frame frame) const {
    frame.promise().state->Wait(frame, m_Seconds, nullptr);
}

// The condition lives in the suspended routine's frame, so the state can keep a pointer to it.
// Returning false goes on without a wait; a stopped routine stays suspended, unasked, to be
// destroyed.
bool Until::await_suspend(Routine::Frame frame) const {
    RoutineState& state = *frame.promise().state;
    state.Wait(frame, 0, &m_Condition);
    return state.ended || !m_Condition();
}

bool RoutineHandle::IsRunning() const {
    const auto state = m_State.lock();
    return state && !state->ended;
}

void RoutineHandle::Stop() {
    if (const auto state = m_State.lock())
        state->Stop();
}

RoutineHandle RoutineRunner::Add(Routine routine) {
    const auto& state = m_States.emplace_back(std::make_shared<RoutineState>());
    routine.m_Frame.promise().state = state.get();
    state->Wait(routine.m_Frame, 0, nullptr);
    state->routine.emplace(std::move(routine));

    RoutineHandle handle;
    handle.m_State = state;
    return handle;
}

void RoutineRunner::Step(const RoutineHandle& routine) {
    routine.m_State.lock()->Resume();
}

void RoutineRunner::CallAfter(float seconds, std::function<void()> action) {
    // The first step runs at once as far as the wait, so the seconds count from this call and not
    // from the next frame.
    Step(Add(Delayed(seconds, std::move(action))));
}

void RoutineRunner::RunDue() {
    // Routines added meanwhile are not visited this time. Adding may move the list's storage,
    // hence the index.
    for (std::size_t i = 0, count = m_States.size(); i < count; ++i) {
        if (RoutineState& state = *m_States[i]; state.IsDue())
            state.Resume();
    }
    std::erase_if(m_States, [](const auto& state) { return state->ended; });
}

double RoutineRunner::TimeUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& state : m_States) {
        if (!state->ended)
            soonest = std::min(soonest, state->condition ? 0 : std::max(state->wakeTime - Time::Now(), 0.0));
    }
    return soonest;
}

void RoutineRunner::Clear() {
    for (const auto& state : std::exchange(m_States, {}))
        state->Stop();
}
