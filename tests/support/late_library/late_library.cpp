// A library for the tests to load at run time. Its thread-local variables then live in blocks that the C library takes
// from malloc, one for each thread that touches them, as those of the graphics driver's shader compiler do.
#include <array>

namespace {

thread_local std::array<void*, 3> t_Slots{};

} // namespace

/// This thread's block.
extern "C" [[gnu::visibility("default")]] void* LateThreadLocals() {
    return t_Slots.data();
}
