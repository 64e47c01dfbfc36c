#include "support/basics/child_process.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <dlfcn.h>
#include <memory>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

/// As large as the late library's thread-local variables, so that malloc takes their blocks from the same run.
using Slots = std::array<void*, 3>;

} // namespace

/// A library loaded at run time, as the graphics driver's shader compiler is, has a block of thread-local variables
/// for each thread that touches them. The leak check must come through such a block that starts just past a page
/// boundary, which the checker once took for an older C library's and read a nonsense range from, crashing after the
/// tests had passed.
TEST(LeakCheck, ComesThroughALateLibrarysThreadLocalsJustPastAPage) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "there is no leak checker";
#else
    void* const library = dlopen(ChildProcess::Built("test_late_library.so").c_str(), RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto threadLocals = reinterpret_cast<void* (*)()>(dlsym(library, "LateThreadLocals"));
    ASSERT_NE(threadLocals, nullptr);

    constexpr std::uintptr_t kPage = 4096, kPastThePage = 16;
    constexpr int kTries = 10;
    int leaks = -1;
    for (int tries = 0; tries < kTries && leaks < 0; ++tries) {
        // A fresh thread, whose block comes from malloc on first touch. Blocks of one size come one after another,
        // so those taken before it steer it onto the place.
        std::thread([&] {
            std::array<std::unique_ptr<Slots>, 2 * kPage / sizeof(Slots)> taken;
            taken[0] = std::make_unique<Slots>();
            taken[1] = std::make_unique<Slots>();
            const auto at = [&](std::size_t index) { return reinterpret_cast<std::uintptr_t>(taken[index].get()); };
            const std::uintptr_t step = at(1) - at(0);
            for (std::size_t next = 2; next < taken.size() && (at(next - 1) + step) % kPage != kPastThePage; ++next)
                taken[next] = std::make_unique<Slots>();
            if (reinterpret_cast<std::uintptr_t>(threadLocals()) % kPage == kPastThePage)
                leaks = __lsan_do_recoverable_leak_check();
        }).join();
    }
    if (leaks < 0)
        GTEST_SKIP() << "no block came to start just past a page";
    EXPECT_EQ(leaks, 0);
#endif
}
