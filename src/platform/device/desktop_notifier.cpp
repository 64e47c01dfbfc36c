/*
 * Keeps notifications sorted by due time and presents each from a background thread. Schedule and
 * Cancel change the map under the mutex, while Run sleeps until the earliest entry is due. The
 * mutex is released during presentation, so a slow desktop service does not block callers.
 */
#include "platform/device/desktop_notifier.h"

#include "base/log.h"

#include <gio/gio.h>

// The thread is the last member, so everything Run uses exists before it starts, and it is joined
// before any of that is destroyed.
DesktopNotifier::DesktopNotifier(Presenter present)
    : m_Present(std::move(present)), m_Thread([this](const std::stop_token& stop) { Run(stop); }) {}

void DesktopNotifier::ShowOnDesktop(const Notification& notification) {
    constexpr const char* kService = "org.freedesktop.Notifications";
    constexpr int kAnswerMilliseconds = 2000;
    constexpr int kDefaultExpiry = -1;

    Log::Info("Notification: {0}: {1}", notification.title, notification.text);
    g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus)
        return;
    // By default GIO ends the process when the shared session bus closes.
    g_dbus_connection_set_exit_on_close(bus, false);

    // The service may read the body as markup, so "a < b" is sent as "a &lt; b".
    g_autofree char* markup = g_markup_escape_text(notification.text.c_str(), -1);
    // The new variant has a floating reference, which the call below takes over; freeing it here
    // too would be a double release.
    GVariant* arguments = g_variant_new("(susssasa{sv}i)", "Quillmoor", 0U, "", notification.title.c_str(), markup,
                                        nullptr, nullptr, kDefaultExpiry);
    [[maybe_unused]] g_autoptr(GVariant) answer =
        g_dbus_connection_call_sync(bus, kService, "/org/freedesktop/Notifications", kService, "Notify", arguments,
                                    nullptr, G_DBUS_CALL_FLAGS_NONE, kAnswerMilliseconds, nullptr, nullptr);
}

void DesktopNotifier::Schedule(Notification notification, std::chrono::milliseconds delay) {
    // Cancel takes the same non-recursive mutex, so it must finish before the lock below.
    Cancel(notification.id);
    const std::lock_guard lock(m_Mutex);
    m_Waiting.emplace(Clock::now() + delay, std::move(notification));
    m_Changed.notify_one();
}

void DesktopNotifier::Cancel(int id) {
    const std::lock_guard lock(m_Mutex);
    std::erase_if(m_Waiting, [id](const auto& entry) { return entry.second.id == id; });
}

void DesktopNotifier::Run(const std::stop_token& stop) {
    std::unique_lock lock(m_Mutex);
    // On a stop request the wait still returns true if entries remain, hence the second test.
    while (m_Changed.wait(lock, stop, [this] { return !m_Waiting.empty(); }) && !stop.stop_requested()) {
        const Clock::time_point due = m_Waiting.begin()->first;
        if (due > Clock::now()) {
            // Wakes early when the first due time changes, as when a sooner entry arrives; the
            // loop then starts afresh.
            m_Changed.wait_until(lock, stop, due, [&] { return m_Waiting.empty() || m_Waiting.begin()->first != due; });
            continue;
        }
        // Once taken out of the map, the entry is beyond the reach of Cancel.
        const auto entry = m_Waiting.extract(m_Waiting.begin());
        lock.unlock();
        m_Present(entry.mapped());
        lock.lock();
    }
}
