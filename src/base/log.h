#pragma once

#include "base/format.h"

#include <functional>

/// The program's log, safe on any thread. Messages are `Format` patterns.
/// An error is a fault of ours or of the content, and fails a test that does not expect it; a warning is trouble from
/// outside (the network, the disk) that the game rides out.
namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Lines go to `sink`, or to standard error when it is empty.
void SetSink(Sink sink);
void Write(Level level, std::string_view line);
/// Writes the line unless the same was written this way since the sink was set.
void WriteOnce(Level level, const std::string& line);

template <class... Args>
void Info(std::string_view pattern, const Args&... args) {
    Write(Level::Info, Format(pattern, args...));
}

template <class... Args>
void Warning(std::string_view pattern, const Args&... args) {
    Write(Level::Warning, Format(pattern, args...));
}

template <class... Args>
void Error(std::string_view pattern, const Args&... args) {
    Write(Level::Error, Format(pattern, args...));
}

/// For trouble from outside that every new try would meet again, such as a broken file on a server or a full disk.
template <class... Args>
void WarningOnce(std::string_view pattern, const Args&... args) {
    WriteOnce(Level::Warning, Format(pattern, args...));
}

/// For a fault that every refresh would meet again, such as a missing table row.
template <class... Args>
void ErrorOnce(std::string_view pattern, const Args&... args) {
    WriteOnce(Level::Error, Format(pattern, args...));
}

} // namespace Log
