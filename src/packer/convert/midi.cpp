#include "packer/convert/midi.h"

#include "packer/fault.h"

#include <cmath>

namespace Packer {
namespace {

constexpr int kMetaEvent = 0xff;
constexpr int kSetTempo = 0x51;
constexpr int kEndOfTrack = 0x2f;
constexpr int kProgramChange = 0xc0;
constexpr int kPitchBend = 0xe0;
constexpr int kBytesBeforeDivision = 12;
constexpr int kTrackHeaderBytes = 8;
constexpr double kMicrosecond = 1e-6;
/// A track runs a few ticks past its last bar line, which lies on a whole sixteenth.
constexpr double kSixteenthsPerBeat = 4;

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_Rest(bytes) {}

    int Byte() {
        if (m_Rest.empty())
            throw Failure("its MIDI file ends early");
        const auto byte = static_cast<unsigned char>(m_Rest.front());
        m_Rest.remove_prefix(1);
        return byte;
    }

    int Number(int byteCount) {
        int number = 0;
        while (byteCount-- > 0)
            number = number << 8 | Byte();
        return number;
    }

    /// Seven bits to a byte; the eighth says that more follow.
    int VariableNumber() {
        int number = 0, byte = 0;
        do {
            byte = Byte();
            number = number << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return number;
    }

    void Skip(int byteCount) {
        while (byteCount-- > 0)
            Byte();
    }

private:
    std::string_view m_Rest;
};

} // namespace

double MidiSeconds(std::string_view midi) {
    Reader reader(midi);
    reader.Skip(kBytesBeforeDivision);
    const double ticksPerBeat = reader.Number(2);
    reader.Skip(kTrackHeaderBytes);

    // The first track spans the tune and holds its tempi.
    double beats = 0, seconds = 0, secondsPerBeat = 0.5;
    for (;;) {
        const double step = reader.VariableNumber() / ticksPerBeat;
        beats += step;
        seconds += step * secondsPerBeat;
        if (const int status = reader.Byte(); status != kMetaEvent) {
            reader.Skip(status >= kProgramChange && status < kPitchBend ? 1 : 2);
            continue;
        }
        const int type = reader.Byte();
        const int length = reader.VariableNumber();
        if (type == kEndOfTrack)
            return seconds - std::remainder(beats, 1 / kSixteenthsPerBeat) * secondsPerBeat;
        if (type == kSetTempo)
            secondsPerBeat = reader.Number(length) * kMicrosecond;
        else
            reader.Skip(length);
    }
}

} // namespace Packer
