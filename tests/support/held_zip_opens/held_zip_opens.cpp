// Preloaded into a program that opens archives on several threads, this makes its first opens meet. The first
// kHeld calls of zip_open wait until all of them have come, or for a while at most, and then go on together.
//
// With QUILLMOOR_ZIP_TABLE_PAUSE_MS set, it also widens the gap that makes their meeting a fault: the zip library's
// first open fills two process-wide tables of source commands one after the other, without a lock, and this pauses
// it between them, so that an open that comes in the meantime finds the first filled and the second not yet.
#include <zip.h>

#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>
#include <thread>

namespace {

constexpr int kHeld = 3;
constexpr auto kLongestHold = std::chrono::seconds(2);

std::mutex g_Mutex;
std::condition_variable g_AllCame;
int g_Came = 0;

void WaitForTheOthers() {
    std::unique_lock lock(g_Mutex);
    if (g_Came >= kHeld)
        return;
    if (++g_Came == kHeld)
        g_AllCame.notify_all();
    else
        g_AllCame.wait_for(lock, kLongestHold, [] { return g_Came >= kHeld; });
}

} // namespace

extern "C" [[gnu::visibility("default")]] zip_t* zip_open(const char* path, int flags, int* error) {
    static const auto original = reinterpret_cast<zip_t* (*)(const char*, int, int*)>(dlsym(RTLD_NEXT, "zip_open"));
    WaitForTheOthers();
    return original(path, flags, error);
}

/// The commands end with -1. The second table is the one that begins with the first write command.
extern "C" [[gnu::visibility("default")]] zip_int64_t zip_source_make_command_bitmap(zip_source_cmd_t first, ...) {
    static const char* const pause = std::getenv("QUILLMOOR_ZIP_TABLE_PAUSE_MS");
    if (first == ZIP_SOURCE_BEGIN_WRITE && pause)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(pause)));

    zip_int64_t bitmap = ZIP_SOURCE_MAKE_COMMAND_BITMASK(first);
    va_list commands;
    va_start(commands, first);
    for (int command = va_arg(commands, int); command >= 0; command = va_arg(commands, int))
        bitmap |= ZIP_SOURCE_MAKE_COMMAND_BITMASK(command);
    va_end(commands);
    return bitmap;
}
