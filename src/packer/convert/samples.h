#pragma once

#include <string>
#include <vector>

namespace Packer {

inline constexpr int kSampleRate = 44100;

/// Sound as the tools hand it over: 32-bit floats, the channels interleaved. Levels are in decibels of full scale.
struct Samples {
    int channels = 1;
    std::vector<float> values;

    [[nodiscard]] static Samples FromRaw(std::string_view bytes, int channels);
    [[nodiscard]] std::string_view Raw() const;
    /// How SoX is told that `file` holds such samples.
    [[nodiscard]] std::vector<std::string> SoxFile(const std::string& file) const;

    /// How many values the time holds.
    [[nodiscard]] std::size_t CountIn(double seconds) const;
    void Mix(const Samples& other);
    /// Cuts the sound to `seconds` and lets what rang on after that sound from the start, as it would in a repeat.
    void WrapInto(double seconds);
    /// Makes the loudest stretch of `seconds` as loud as `level`, or as near as no peak above `ceiling` allows.
    /// Throws a `Failure` for silence.
    void Level(double seconds, double level, double ceiling);
    /// Drops the inaudible end, and eases what is left down to silence.
    void TrimEnd();
};

} // namespace Packer
