/*
 * Checks that a write cut off by the file size limit fails with the previous file as the folder's
 * only entry, and that handlers may change an event's subscriptions during a raise.
 */
#include "base/event.h"
#include "base/files.h"
#include "support/basics/log_watch.h"
#include "support/basics/temp_folder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNoScrap) {
    LogWatch log;
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder / "a/b", "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{8, usual.rlim_max};
    // Passing the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = WriteFile(folder / "a/b", "more than eight bytes");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(log.Take("Cannot write"), 1);
    EXPECT_EQ(ReadFile(folder / "a/b"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "a"), {}), 1);
}

TEST(Event, HandlersMayLeaveAndJoinWhileItIsRaised) {
    Event<> event;
    std::string heard;
    const int first = 0, second = 0;
    event.Subscribe(&first, [&] {
        event.Unsubscribe(&first);
        event.Unsubscribe(&second);
        event.Subscribe(nullptr, [&] { heard += 'c'; });
        heard += 'a';
    });
    event.Subscribe(&second, [&] { heard += 'b'; });
    // The first raise adds only a, as the second handler is gone before its turn and the new one
    // waits. The next adds c.
    event.Raise();
    event.Raise();
    EXPECT_EQ(heard, "ac");
}

} // namespace
