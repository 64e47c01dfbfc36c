#pragma once

#include "base/ambient.h"

#include <cstdint>

/// The game's uniform random numbers. The same seed gives the same numbers.
class Random : public Ambient<Random> {
public:
    explicit Random(std::uint64_t seed) : m_State(seed) {}

    /// From `min` up to, but without, `end`. `min` when there is no such number.
    [[nodiscard]] static int Range(int min, int end);
    /// Both ends included.
    [[nodiscard]] static float Range(float min, float max);
    /// From 0 up to, but without, 1.
    [[nodiscard]] static float Value();

private:
    std::uint64_t Next();

    std::uint64_t m_State;
};
