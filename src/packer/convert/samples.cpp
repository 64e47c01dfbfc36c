/*
 * Holds sound as floats, with the channels interleaved, and edits it in place. Samples come from
 * and go to sox as raw bytes; in between they can be mixed, folded into a loop, brought to a
 * loudness and trimmed. Lengths in seconds go through `CountIn`, so that they end on a whole
 * frame.
 */
#include "packer/convert/samples.h"

#include "packer/fault.h"

#include <algorithm>
#include <cmath>

namespace Packer {
namespace {

constexpr double kInaudible = -66;
constexpr double kEaseSeconds = 0.005;

double Amplitude(double decibels) {
    return std::pow(10.0, decibels / 20);
}

double Square(double value) {
    return value * value;
}

} // namespace

Samples Samples::FromRaw(std::string_view bytes, int channels) {
    // Bytes at the end that do not fill a float are dropped.
    Samples samples{channels, std::vector<float>(bytes.size() / sizeof(float))};
    std::copy_n(bytes.data(), samples.Raw().size(), reinterpret_cast<char*>(samples.values.data()));
    return samples;
}

std::string_view Samples::Raw() const {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(float)};
}

std::vector<std::string> Samples::SoxFile(const std::string& file) const {
    // Raw floats have no header, so sox must be told the format, rate and channels.
    return {"-t", "f32", "-r", std::to_string(kSampleRate), "-c", std::to_string(channels), file};
}

std::size_t Samples::CountIn(double seconds) const {
    // Rounds before multiplying: 100.6 frames in stereo become 101 * 2 = 202 values, never an odd
    // count.
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate) * channels);
}

void Samples::Mix(const Samples& other) {
    values.resize(std::max(values.size(), other.values.size()));
    std::transform(other.values.begin(), other.values.end(), values.begin(), values.begin(), std::plus{});
}

void Samples::WrapInto(double seconds) {
    const std::size_t count = CountIn(seconds);
    // What rings on past the end is added to the start, as it would sound in a loop; a long tail
    // goes round several times. With a count of 4, value 9 lands on 1. The count must not be 0. A
    // shorter sound is filled up with silence.
    for (std::size_t i = count; i < values.size(); ++i)
        values[i % count] += values[i];
    values.resize(count);
}

void Samples::Level(double seconds, double level, double ceiling) {
    const std::size_t window = CountIn(seconds);
    double peak = 0, energy = 0, mostEnergy = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        peak = std::max<double>(peak, std::abs(values[i]));
        // The running sum of squares over the last `window` values: the new one enters, the oldest
        // leaves.
        energy += Square(values[i]) - (i >= window ? Square(values[i - window]) : 0);
        mostEnergy = std::max(mostEnergy, energy);
    }
    // Has to come before the divisions below; empty sound ends here as well.
    if (peak < Amplitude(kInaudible))
        throw Failure("it makes no sound");

    const double loudest = std::sqrt(mostEnergy / static_cast<double>(window));
    // The smaller gain wins, so the peak stays under the ceiling even if the level is then missed:
    // gains of 2 for the level and 1.25 for the peak give 1.25.
    const auto gain = static_cast<float>(std::min(Amplitude(level) / loudest, Amplitude(ceiling) / peak));
    for (float& value : values)
        value *= gain;
}

void Samples::TrimEnd() {
    const double inaudible = Amplitude(kInaudible);
    while (!values.empty() && std::abs(values.back()) < inaudible)
        values.pop_back();
    const std::size_t count = std::min(values.size(), CountIn(kEaseSeconds));
    // Fades out backwards from the last value, which becomes 0, so the cut makes no click. With a
    // count of 4 the factors from the end are 0, 0.25, 0.5 and 0.75.
    for (std::size_t i = 0; i < count; ++i)
        values[values.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

} // namespace Packer
