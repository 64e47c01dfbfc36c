#pragma once

#include "platform/device/device.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

/// Holds notifications until they are due, on a thread of its own, because no frames run while the game is unfocused.
class DesktopNotifier {
public:
    using Presenter = std::function<void(const Notification&)>;

    /// `present` runs on the notifier's thread.
    explicit DesktopNotifier(Presenter present = ShowOnDesktop);

    /// Hands it to the desktop's notification service. Where there is none, it is only logged.
    static void ShowOnDesktop(const Notification& notification);

    void Schedule(Notification notification, std::chrono::milliseconds delay);
    void Cancel(int id);

private:
    /// The wall clock, so that the time for which the machine sleeps counts.
    using Clock = std::chrono::system_clock;

    void Run(const std::stop_token& stop);

    Presenter m_Present;
    std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    std::multimap<Clock::time_point, Notification> m_Waiting;
    std::jthread m_Thread;
};
