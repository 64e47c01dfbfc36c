/*
 * Works out how long a MIDI tune lasts from its ticks and its single tempo. A `Reader` consumes
 * the bytes strictly forwards, so each step must leave it exactly at the start of the next item.
 * `MidiSeconds` reads the file header, then has `ReadTrack` go through the tracks one after
 * another.
 */
#include "packer/convert/midi.h"

#include "packer/fault.h"

#include <cmath>
#include <set>

namespace Packer {
namespace {

constexpr int kMetaEvent = 0xff;
constexpr int kSetTempo = 0x51;
constexpr int kEndOfTrack = 0x2f;
constexpr int kProgramChange = 0xc0;
constexpr int kPitchBend = 0xe0;
constexpr int kBytesBeforeTrackCount = 10;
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

    // The highest byte comes first: 0x01 0xe0 is 480.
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

/// Answers the track's length in ticks, and notes the tempi on the way, in microseconds a beat.
int ReadTrack(Reader& reader, std::set<int>& tempi) {
    // The track's stated length is skipped; the end-of-track event ends the loop instead.
    reader.Skip(kTrackHeaderBytes);
    for (int ticks = 0;;) {
        ticks += reader.VariableNumber();
        if (const int status = reader.Byte(); status != kMetaEvent) {
            // Statuses from 0xc0 to 0xdf carry one data byte, the others are taken to carry two.
            reader.Skip(status >= kProgramChange && status < kPitchBend ? 1 : 2);
            continue;
        }
        const int type = reader.Byte();
        const int length = reader.VariableNumber();
        if (type == kEndOfTrack)
            return ticks;
        if (type == kSetTempo)
            tempi.insert(reader.Number(length));
        else
            reader.Skip(length);
    }
}

} // namespace

double MidiSeconds(std::string_view midi) {
    Reader reader(midi);
    reader.Skip(kBytesBeforeTrackCount);
    const int trackCount = reader.Number(2);
    const double ticksPerBeat = reader.Number(2);

    int ticks = 0;
    std::set<int> tempi;
    // Tracks sound together, so the longest counts.
    for (int track = 0; track < trackCount; ++track)
        ticks = std::max(ticks, ReadTrack(reader, tempi));
    // Repeating the same tempo is fine, as the set holds it once; a file that sets none fails too.
    if (tempi.size() != 1)
        throw Failure("a tune must keep one tempo");
    // With 480 ticks a beat, 1925 ticks are 4.01 beats and round to 4; at 500000 microseconds a
    // beat that is 2 seconds.
    const double beats = std::round(ticks / ticksPerBeat * kSixteenthsPerBeat) / kSixteenthsPerBeat;
    return beats * *tempi.begin() * kMicrosecond;
}

} // namespace Packer
