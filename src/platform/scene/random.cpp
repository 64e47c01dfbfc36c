/*
 * Turns 64-bit draws of the current Random into numbers within a range.
 */
#include "platform/scene/random.h"

#include "base/vectors.h"

namespace {

/// As many steps as a float can tell apart between 0 and 1.
constexpr int kFloatSteps = 1 << 24;

} // namespace

int Random::Range(int min, int end) {
    if (end <= min)
        return min;
    // Widened first, because the span can exceed an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Current().Next() % count));
}

float Random::Range(float min, float max) {
    // The extra step makes `max` reachable: the draw runs from 0 to 16777216, and the last gives a
    // fraction of exactly 1.
    return Lerp(min, max, static_cast<float>(Range(0, kFloatSteps + 1)) / kFloatSteps);
}

float Random::Value() {
    return static_cast<float>(Range(0, kFloatSteps)) / kFloatSteps;
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}
