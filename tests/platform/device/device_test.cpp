/*
 * Checks what devices derive from their surroundings: language names from a locale, links they
 * agree to open, and the offset of a time zone. ScriptedDevice takes its locale from the test and
 * records opened links, while the desktop classes are tested with a real time zone setting and
 * real timers.
 */
#include "platform/device/desktop_device.h"
#include "support/basics/log_watch.h"
#include "support/scripted_device.h"

#include <gmock/gmock.h>

#include <future>

namespace {

using namespace std::chrono_literals;

TEST(Device, NamesTheLanguageOfItsLocale) {
    const struct {
        const char *locale, *language, *culture;
    } cases[] = {{"ko_KR.UTF-8", "Korean", "Korean (KR)"},
                 {"de_DE@euro", "German", "German (DE)"},
                 {"pt", "Portuguese", "Portuguese"},
                 {"zh_CN.UTF-8", "ChineseSimplified", "Chinese (CN)"},
                 {"zh_HK", "ChineseTraditional", "Chinese (HK)"},
                 {"ms_MY.UTF-8", "Unknown", "Malay (MY)"},
                 {"C.UTF-8", "Unknown", "Unknown"},
                 {"", "Unknown", "Unknown"}};
    ScriptedDevice device;
    // The encoding and the modifier after the region are ignored. For Chinese the region decides
    // the script, and Malay has a culture name although its system language is unknown.
    for (const auto& [locale, language, culture] : cases) {
        device.locale = locale;
        EXPECT_EQ(device.SystemLanguage(), language);
        EXPECT_EQ(device.CultureName(), culture);
    }
}

TEST(Device, OpensOnlyWebAndMailLinks) {
    const LogWatch log;
    ScriptedDevice device;
    for (const char* url : {"HTTPS://a.example/", "file:///etc/passwd", "--help", "", "/bin/sh", "mailto:a@b.example"})
        device.OpenLink(url);
    EXPECT_THAT(device.openedLinks, testing::ElementsAre("HTTPS://a.example/", "mailto:a@b.example"));
}

TEST(Device, TheDesktopsUtcOffsetFollowsSummerTime) {
    // In this notation -1 means one hour ahead of UTC. The two times fall in January and July, so
    // the offsets are one and two hours in milliseconds.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    const DesktopDevice device;
    EXPECT_EQ(device.UtcOffset(1'705'000'000'000), 3'600'000);
    EXPECT_EQ(device.UtcOffset(1'720'000'000'000), 7'200'000);
    unsetenv("TZ");
}

TEST(Device, ANotificationFallsDueUnlessItIsCancelledOrReplaced) {
    // The promise is declared before the notifier so that it outlives it. A second set_value would
    // throw, so only one notification may be shown.
    std::promise<std::string> shown;
    DesktopNotifier notifier([&](const Notification& notification) { shown.set_value(notification.title); });
    notifier.Schedule({1, "replaced"}, 1h);
    notifier.Schedule({2, "later"}, 1h);
    // This would come 100 milliseconds before "due", so its title would be the one received if
    // Cancel had no effect.
    notifier.Schedule({3, "cancelled"}, 300ms);
    notifier.Cancel(3);
    notifier.Schedule({1, "due"}, 400ms);
    EXPECT_EQ(shown.get_future().get(), "due");
}

} // namespace
