/*
 * Answers for the machine from the operating system and SDL. Requests with a callback are posted
 * to the main queue with a fixed result, and notifications pass to a notifier with its own thread.
 * Locale and Launch supply what the base class needs for its language names and links.
 */
#include "platform/device/desktop_device.h"

#include "base/files.h"
#include "base/main_queue.h"
#include "base/text.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>

using std::chrono::milliseconds;
using std::chrono::seconds;

std::int64_t DesktopDevice::Now() const {
    return std::chrono::floor<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t DesktopDevice::UtcOffset(std::int64_t epochMilliseconds) const {
    // Rounds down, not towards zero, so that an instant before 1970 stays in its own second: -1 ms
    // becomes second -1, not 0.
    const std::time_t instant = std::chrono::floor<seconds>(milliseconds(epochMilliseconds)).count();
    std::tm local{};
    ::tzset();
    // The offset in force at that instant, summer time included: 3600 s gives 3600000. A failed
    // conversion counts as UTC.
    return ::localtime_r(&instant, &local) ? milliseconds(seconds(local.tm_gmtoff)).count() : 0;
}

std::string DesktopDevice::Model() const {
    return std::string(Trim(ReadFile("/sys/class/dmi/id/product_name").value_or("Desktop")));
}

std::string DesktopDevice::PlatformName() const {
    return SDL_GetPlatform();
}

std::string DesktopDevice::Clipboard() const {
    // SDL's buffer must go back through SDL_free; the text is copied into the result first.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DesktopDevice::RequestPermission(std::string_view, std::function<void(PermissionAnswer)> answer) {
    MainQueue::Current().Post([answer = std::move(answer)] { RunIfSet(answer, PermissionAnswer::Granted); });
}

void DesktopDevice::RequestAdvertisingId(std::function<void(const std::string&)> answer) {
    MainQueue::Current().Post([answer = std::move(answer)] { RunIfSet(answer, ""); });
}

void DesktopDevice::ScheduleNotification(Notification notification, int delaySeconds) {
    m_Notifier.Schedule(std::move(notification), seconds(delaySeconds));
}

std::string DesktopDevice::Locale() const {
    // LANGUAGE may list several languages, the preferred one first: "de:fr" gives "de". An unset
    // variable leaves the choice to the next.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (const auto preferred = Split(value ? value : "", ":"); !preferred.empty())
            return std::string(preferred.front());
    }
    return {};
}

bool DesktopDevice::Launch(const std::string& url) {
    // SDL starts the desktop's opener with the link as its one argument; no shell reads it.
    return SDL_OpenURL(url.c_str()) == 0;
}
