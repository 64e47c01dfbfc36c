/*
 * Gathers actions from any thread under one mutex and runs them on the thread that calls `Drain`.
 * Queue and tickets share one state block, so a post that comes after the queue is gone finds it
 * closed instead of freed.
 */
#include "base/main_queue.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

struct MainQueue::Shared {
    void Post(Action action) {
        const std::lock_guard lock(mutex);
        if (!open)
            return;
        posted.push_back(std::move(action));
        if (waker)
            waker();
    }

    std::vector<Action> TakePosted() {
        const std::lock_guard lock(mutex);
        // Taking the whole list lets actions run with the mutex free. What they post waits for the
        // next `Drain`.
        return std::exchange(posted, {});
    }

    void CountTicket(int change) {
        const std::lock_guard lock(mutex);
        tickets += change;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Action> posted;
    Action waker;
    int tickets = 0;
    bool open = true;
};

void MainQueue::Ticket::Post(Action action) const {
    if (m_Shared)
        m_Shared->Post(std::move(action));
}

MainQueue::MainQueue() : m_Shared(std::make_shared<Shared>()) {}

MainQueue::~MainQueue() {
    {
        const std::lock_guard lock(m_Shared->mutex);
        m_Shared->open = false;
    }
    // Unrun actions are destroyed outside the lock, because one that holds the last copy of a
    // ticket locks the mutex again in `CountTicket`.
    m_Shared->TakePosted();
}

MainQueue::Ticket MainQueue::BeginWork() {
    m_Shared->CountTicket(+1);
    Ticket ticket;
    // The deleter frees nothing: it counts the ticket down when the last copy goes, and `owner`
    // keeps the block alive until then.
    ticket.m_Shared = std::shared_ptr<Shared>(m_Shared.get(), [owner = m_Shared](Shared*) { owner->CountTicket(-1); });
    return ticket;
}

void MainQueue::Post(Action action) {
    m_Shared->Post(std::move(action));
}

void MainQueue::Drain() {
    for (const Action& action : m_Shared->TakePosted())
        action();
}

void MainQueue::SetWaker(Action waker) {
    const std::lock_guard lock(m_Shared->mutex);
    m_Shared->waker = std::move(waker);
}

bool MainQueue::WaitForWork(double seconds) {
    std::unique_lock lock(m_Shared->mutex);
    // Posted actions may still be waiting when the count is zero; they need a `Drain`.
    return m_Shared->changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                      [&] { return m_Shared->tickets == 0; });
}
