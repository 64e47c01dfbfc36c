#pragma once

#include "base/ambient.h"
#include "base/event.h"

#include <memory>

/// The one way from other threads to the main thread: what they post runs at the start of the next frame, in order.
class MainQueue : public Ambient<MainQueue> {
    struct Shared;

public:
    /// Stands for one piece of background work, from `BeginWork` until its last copy is gone. It may be used on any
    /// thread and may outlive the queue; what is posted then is dropped.
    class Ticket {
    public:
        Ticket() = default;
        void Post(Action action) const;

    private:
        friend class MainQueue;
        std::shared_ptr<Shared> m_Shared;
    };

    MainQueue();
    ~MainQueue();

    [[nodiscard]] Ticket BeginWork();
    void Post(Action action);
    /// Runs what has been posted so far.
    void Drain();
    /// Called on the posting thread after each post, so that a loop that sleeps between frames can wake for it. It must
    /// be thread-safe and must not post. Empty by default.
    void SetWaker(Action waker);

    /// Blocks until no ticket is left, so that a run on a virtual clock does not race the real one.
    /// False when `seconds` of real time pass first.
    bool WaitForWork(double seconds);

private:
    std::shared_ptr<Shared> m_Shared;
};
