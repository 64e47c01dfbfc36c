#pragma once

#include <cstdint>

/// The scene's clocks, in seconds since start-up.
namespace Time {

inline constexpr float kFixedStep = 1.f / 50;

/// The length of this frame.
[[nodiscard]] float Delta();
/// The sum of all frame times.
[[nodiscard]] double Now();
/// Also counts the time in which no frames ran.
[[nodiscard]] double Real();
[[nodiscard]] std::uint64_t FrameCount();

} // namespace Time
