/*
 * Implements `Device` from plain public fields: a test writes the ones that the overrides return,
 * and reads the ones in which they record what was asked of them. The clock stands still until
 * `PassTime` moves it or a test sets `now`. Answers to requests are posted to the current main
 * queue, so the queue has to run before the caller hears them.
 */
#pragma once

#include "base/main_queue.h"
#include "platform/device/device.h"

#include <map>
#include <set>
#include <vector>

/// A device whose answers a test sets and whose doings it reads.
class ScriptedDevice final : public Device {
public:
    struct Scheduled {
        Notification notification;
        int delaySeconds = 0;
    };

    /// 2024-03-15 12:00 UTC.
    std::int64_t now = 1'710'504'000'000;
    std::int64_t utcOffset = 0;
    std::string locale = "en_GB.UTF-8";
    int apiLevel = 33;
    PermissionAnswer permissionAnswer = PermissionAnswer::Granted;
    std::set<std::string, std::less<>> granted;
    std::string clipboard;

    std::vector<std::string> openedLinks;
    int vibrations = 0;
    int permissionRequests = 0;
    /// Those not cancelled, by id.
    std::map<int, Scheduled> notifications;

    void PassTime(double seconds) {
        m_Milliseconds += seconds * 1000;
        // Whole milliseconds go to the clock and the rest is carried over, so short frames are not
        // lost. Two steps of 0.0006 s: the first leaves 0.6 and adds nothing, the second makes
        // 1.2, adds 1 and leaves 0.2.
        const auto whole = static_cast<std::int64_t>(m_Milliseconds);
        m_Milliseconds -= static_cast<double>(whole);
        now += whole;
    }

    std::int64_t Now() const override { return now; }
    std::int64_t UtcOffset(std::int64_t) const override { return utcOffset; }
    std::string Model() const override { return "Test Phone"; }
    std::string PlatformName() const override { return "Android"; }
    int ApiLevel() const override { return apiLevel; }

    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void Vibrate() override { ++vibrations; }

    bool HasPermission(std::string_view permission) const override { return granted.contains(permission); }

    void RequestPermission(std::string_view permission, std::function<void(PermissionAnswer)> answer) override {
        ++permissionRequests;
        // The grant counts at once, before the answer is delivered. Any other answer leaves
        // earlier grants in place.
        if (permissionAnswer == PermissionAnswer::Granted)
            granted.emplace(permission);
        // The answer is copied now, so changing `permissionAnswer` later does not alter a request
        // already made.
        MainQueue::Current().Post([answer, given = permissionAnswer] { RunIfSet(answer, given); });
    }

    void RequestAdvertisingId(std::function<void(const std::string&)> answer) override {
        MainQueue::Current().Post([answer] { RunIfSet(answer, "test-advertising-id"); });
    }

    void ScheduleNotification(Notification notification, int delaySeconds) override {
        // Scheduling an id again replaces its earlier entry.
        notifications[notification.id] = {notification, delaySeconds};
    }

    void CancelNotification(int id) override { notifications.erase(id); }

private:
    std::string Locale() const override { return locale; }

    bool Launch(const std::string& url) override {
        openedLinks.push_back(url);
        return true;
    }

    /// Passed, but too few to count yet.
    double m_Milliseconds = 0;
};
