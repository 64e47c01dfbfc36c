#pragma once

#include "base/ambient.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

struct Notification {
    int id = 0;
    std::string title;
    std::string text;
};

/// The phone that the game believes it runs on. Main thread only; answers by callback come in a later frame.
class Device : public Ambient<Device> {
public:
    virtual ~Device() = default;

    /// The wall clock, in milliseconds since 1970 UTC.
    [[nodiscard]] virtual std::int64_t Now() const = 0;
    /// The milliseconds by which local time is ahead of UTC at that instant.
    [[nodiscard]] virtual std::int64_t UtcOffset(std::int64_t epochMilliseconds) const = 0;

    /// "Korean", "ChineseTraditional" and so on; "Unknown" for a language outside the platform's list, such as Malay.
    [[nodiscard]] std::string SystemLanguage() const;
    /// The culture's English name. Its first word is the language: "Malay (MY)".
    [[nodiscard]] std::string CultureName() const;

    [[nodiscard]] virtual std::string Model() const = 0;
    [[nodiscard]] virtual std::string PlatformName() const = 0;
    [[nodiscard]] virtual int ApiLevel() const = 0;

    /// Opens an http, https or mailto link. False, with a warning, for any other and when nothing can open it.
    bool OpenLink(const std::string& url);

    [[nodiscard]] virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void Vibrate() = 0;

    [[nodiscard]] virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission, std::function<void(PermissionAnswer)> answer) = 0;
    /// The identifier is empty where there is none.
    virtual void RequestAdvertisingId(std::function<void(const std::string& id)> answer) = 0;

    /// Shows it after the delay, also while no frames run. It replaces a waiting one of the same id.
    virtual void ScheduleNotification(Notification notification, int delaySeconds) = 0;
    virtual void CancelNotification(int id) = 0;

    /// Ends the program after this frame.
    void Quit() { m_IsQuitting = true; }
    [[nodiscard]] bool IsQuitting() const { return m_IsQuitting; }

private:
    /// In the POSIX form: "ko_KR.UTF-8".
    [[nodiscard]] virtual std::string Locale() const = 0;
    virtual bool Launch(const std::string& url) = 0;

    bool m_IsQuitting = false;
};
