/*
 * Declares the desktop's answers to the Device interface, with the trivial ones given in place and
 * notifications left to a notifier.
 */
#pragma once

#include "platform/device/desktop_notifier.h"
#include "platform/device/device.h"

/// The real machine. A desktop asks for no permissions, has no advertising identifier and cannot vibrate.
class DesktopDevice final : public Device {
public:
    std::int64_t Now() const override;
    std::int64_t UtcOffset(std::int64_t epochMilliseconds) const override;

    std::string Model() const override;
    std::string PlatformName() const override;
    int ApiLevel() const override { return 0; }

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void Vibrate() override {}

    // Must agree with RequestPermission, which answers Granted whatever the name.
    bool HasPermission(std::string_view) const override { return true; }
    void RequestPermission(std::string_view permission, std::function<void(PermissionAnswer)> answer) override;
    void RequestAdvertisingId(std::function<void(const std::string& id)> answer) override;

    void ScheduleNotification(Notification notification, int delaySeconds) override;
    void CancelNotification(int id) override { m_Notifier.Cancel(id); }

private:
    // Private, as in the base class: callers come through SystemLanguage, CultureName and
    // OpenLink, which interpret the locale and check the link's scheme first.
    std::string Locale() const override;
    bool Launch(const std::string& url) override;

    // Owns a running thread, which is stopped and joined when the device is destroyed.
    DesktopNotifier m_Notifier;
};
