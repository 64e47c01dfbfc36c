#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Characters drawn as nothing, which only steer how the text around them is laid out: a joiner keeps its neighbours
/// together, and the marks and isolates set the direction.
inline constexpr char32_t kWordJoiner = 0x2060, kLeftToRightMark = 0x200E, kRightToLeftMark = 0x200F;
inline constexpr char32_t kFirstStrongIsolate = 0x2068, kPopDirectionalIsolate = 0x2069;

/// What Unicode says of text beyond the category of each character, which GLib gives.
namespace Unicode {

/// The text composed (NFC), so that a letter typed with its accent as a combining mark becomes the one character
/// that has both. Nothing for text that is not UTF-8.
[[nodiscard]] std::optional<std::u32string> Composed(std::string_view text);

/// The number of code points once composed, which is how the length of what a player types is counted.
[[nodiscard]] std::size_t ComposedLength(std::u32string_view text);

/// Whether a character is drawn as nothing by a renderer that does not know what to do with it (the property
/// Default_Ignorable_Code_Point): the joiners, the direction marks and isolates above, the soft hyphen, the variation
/// selectors, the tags, the Hangul fillers (which are counted as letters) and the code points set aside for more.
[[nodiscard]] bool IsDefaultIgnorable(char32_t code);

} // namespace Unicode
