/*
 * Collects log lines through a sink, under a lock, and reports the ones nobody took when the watch
 * ends.
 */
#include "support/basics/log_watch.h"

#include "base/log.h"

#include <gtest/gtest.h>

LogWatch::LogWatch() {
    Log::SetSink([this](Log::Level level, std::string_view text) {
        const std::lock_guard lock(m_Mutex);
        m_Lines.push_back({level == Log::Level::Error, std::string(text)});
    });
}

LogWatch::~LogWatch() {
    // The sink goes first: the loop reads the list without the lock, and its own Log::Info must
    // not add to it.
    Log::SetSink({});
    for (const Line& line : m_Lines) {
        if (line.isError)
            ADD_FAILURE() << "Logged error: " << line.text;
        else if (testing::Test::HasFailure())
            Log::Info("Logged: {0}", line.text);
    }
}

int LogWatch::Take(std::string_view part) {
    const std::lock_guard lock(m_Mutex);
    return static_cast<int>(
        std::erase_if(m_Lines, [&](const Line& line) { return line.text.find(part) != std::string::npos; }));
}
