/*
 * Thin wrappers over the global `::Log`, whose leading colons are needed because a function in
 * this namespace is also called `Log`.
 */
#pragma once

#include "base/log.h"

#include <stdexcept>

/// Logging of any value that `Format` takes.
namespace Quillmoor::QDebug {

#ifdef _GLIBCXX_ASSERTIONS
inline constexpr bool kIsDebugBuild = true;
#else
inline constexpr bool kIsDebugBuild = false;
#endif

// The message goes in as an argument, so braces within it are not read as placeholders.
inline void Log(const FormatArg& message) {
    ::Log::Info("{0}", message);
}

inline void LogWarning(const FormatArg& message) {
    ::Log::Warning("{0}", message);
}

inline void LogError(const FormatArg& message) {
    ::Log::Error("{0}", message);
}

template <class... Args>
void LogFormat(std::string_view format, const Args&... args) {
    ::Log::Info(format, args...);
}

inline void Assert(const FormatArg& /*message*/, bool condition) {
    if (!condition)
        throw std::logic_error("An assertion failed");
}

} // namespace Quillmoor::QDebug
