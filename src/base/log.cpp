/*
 * Passes each line to the installed sink, or to standard error without one, under a single lock.
 * Lines sent through `WriteOnce` are also remembered, and setting a sink forgets them.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace Log {

namespace {

struct State {
    // Recursive because `WriteOnce` calls `Write` with the lock held.
    std::recursive_mutex mutex;
    Sink sink;
    std::set<std::string> written;
};

State& TheState() {
    static State state;
    return state;
}

const char* Prefix(Level level) {
    switch (level) {
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    default: return "";
    }
}

} // namespace

void SetSink(Sink sink) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
    state.written.clear();
}

void Write(Level level, std::string_view line) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    if (state.sink)
        state.sink(level, line);
    else
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

void WriteOnce(Level level, const std::string& line) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    // The text alone is the key, so the same line at another level counts as a repeat.
    if (state.written.insert(line).second)
        Write(level, line);
}

} // namespace Log
