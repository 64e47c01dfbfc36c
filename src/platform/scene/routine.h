#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct RoutineState;

/// A task that goes on over several frames: a coroutine that a component starts and owns.
/// It can `co_await NextFrame()`, `Seconds(s)`, `Until(condition)` or another routine. Give it its parameters by value,
/// and make it a member function: a lambda's captures would be gone after the first step.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        RoutineState* state = nullptr;
        std::coroutine_handle<> caller;
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    ~Routine() {
        if (m_Frame)
            m_Frame.destroy();
    }

    bool await_ready() { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() {}

private:
    friend class RoutineRunner;
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// Waits for the first later frame by which that much frame time has passed.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(float seconds) : m_Seconds(seconds) {}
    void await_suspend(Routine::Frame frame) const;

private:
    float m_Seconds;
};

class NextFrame : public Seconds {
public:
    NextFrame() : Seconds(0) {}
};

/// Asks at once, and then once a frame. Let the condition capture by reference: the routine's locals outlive it.
class Until : public std::suspend_always {
public:
    explicit Until(std::function<bool()> condition) : m_Condition(std::move(condition)) {}
    bool await_suspend(Routine::Frame frame) const;

private:
    std::function<bool()> m_Condition;
};

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    [[nodiscard]] bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop();

private:
    friend class RoutineRunner;
    std::weak_ptr<RoutineState> m_State;
};

/// The scene's waiting routines and delayed calls.
class RoutineRunner {
public:
    RoutineHandle Add(Routine routine);
    static void Step(const RoutineHandle& routine);
    void CallAfter(float seconds, std::function<void()> action);
    /// Resumes what is due, oldest first.
    void RunDue();
    /// The frame time that may pass before something is due: zero when a routine waits for the next frame or for a
    /// condition, infinite when none waits.
    [[nodiscard]] double TimeUntilDue() const;
    void Clear();

private:
    std::vector<std::shared_ptr<RoutineState>> m_States;
};
