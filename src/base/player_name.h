#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// What a player may be called. The name field and the server hold every name to this one rule.
namespace PlayerName {

/// In letters as a reader counts them (`Unicode::LetterStarts`), so that a name whose letters carry their vowels as
/// marks has the room of any other. The name field takes no more.
inline constexpr std::size_t kLongest = 12;
/// Combining marks on one letter: enough for Burmese, which writes "Kyaw" as one letter with four, and too few to
/// stack a letter into a column of marks.
inline constexpr std::size_t kMostMarks = 4;

/// The name as it is kept: composed (NFC), so that an accent typed as a combining mark joins its letter, and without
/// the white space at either end. Nothing when that is empty, longer than `kLongest`, or holds anything but letters
/// (of any case, modifier letters such as the Japanese long vowel mark included) and decimal digits, where a letter
/// may carry up to `kMostMarks` combining marks (the vowel signs of Devanagari, Tamil or Thai, Arabic vowels, an
/// accent that has no composed form). So no inner space, punctuation, symbol or control, no mark that follows no
/// letter, and nothing that is drawn as nothing: neither a format character nor a Hangul filler, which counts as a
/// letter. Only the joiners that some scripts spell a word with are taken, where `Unicode::IsJoinerInPlace` finds them
/// and a letter follows.
[[nodiscard]] std::optional<std::string> Checked(std::string_view typed);

/// The letter that ends a name, past the marks on it: what a postposition after the name follows.
[[nodiscard]] std::optional<char32_t> LastLetter(std::u32string_view name);

} // namespace PlayerName
