#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

/// A test's own random draws, apart from the game's. The same seed gives the same draws.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_Engine(seed) {}

    /// From 0 up to, but without, `end`.
    int Below(std::size_t end) { return static_cast<int>(m_Engine() % end); }
    bool OneIn(int count) { return Below(count) == 0; }
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Below(kSteps)) / kSteps; }

    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[Below(choices.size())];
    }

private:
    static constexpr int kSteps = 1 << 20;

    std::mt19937_64 m_Engine;
};
