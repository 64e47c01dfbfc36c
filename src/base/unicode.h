#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Characters drawn as nothing, which only steer how the text around them is laid out: a joiner keeps its neighbours
/// together, and the marks and isolates set the direction.
inline constexpr char32_t kWordJoiner = 0x2060, kLeftToRightMark = 0x200E, kRightToLeftMark = 0x200F;
inline constexpr char32_t kFirstStrongIsolate = 0x2068, kPopDirectionalIsolate = 0x2069;
/// Drawn as nothing too, but part of how some scripts spell a word: the joiner asks for the joined form of the letters
/// on either side (Sinhala writes "shri" with one after the virama), the non-joiner keeps them apart (Persian writes
/// one between two parts of a name).
inline constexpr char32_t kZeroWidthNonJoiner = 0x200C, kZeroWidthJoiner = 0x200D;

/// What Unicode says of text beyond the category of each character, which GLib gives. Safe on any thread.
namespace Unicode {

/// The text composed (NFC), so that a letter typed with its accent as a combining mark becomes the one character
/// that has both. Nothing for text that is not UTF-8.
[[nodiscard]] std::optional<std::u32string> Composed(std::string_view text);

/// Where each letter begins, in code points: the characters as a reader counts them (extended grapheme clusters), so
/// that a letter with all its marks is one, and so is a Hangul syllable typed as jamo. Composing changes none of them.
[[nodiscard]] std::vector<std::size_t> LetterStarts(std::u32string_view text);

/// Whether a character is drawn as nothing by a renderer that does not know what to do with it (the property
/// Default_Ignorable_Code_Point): the joiners, the direction marks and isolates above, the soft hyphen, the variation
/// selectors, the tags, the Hangul fillers (which are counted as letters) and the code points set aside for more.
[[nodiscard]] bool IsDefaultIgnorable(char32_t code);

/// Whether the joiner or non-joiner at `at` stands where a word needs it: right after a virama, or a non-joiner
/// between two letters that would otherwise join, marks between them aside (the rules of identifiers and of domain
/// names agree on these two places).
[[nodiscard]] bool IsJoinerInPlace(std::u32string_view text, std::size_t at);

/// The text without the white space at either end, also the wide spaces that East Asian keyboards type.
[[nodiscard]] std::u32string_view TrimSpaces(std::u32string_view text);

} // namespace Unicode
