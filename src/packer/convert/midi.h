#pragma once

#include <string_view>

namespace Packer {

/// From the start of a MIDI file written by abc2midi to its last bar line. Throws a `Failure` if its tempo changes.
[[nodiscard]] double MidiSeconds(std::string_view midi);

} // namespace Packer
