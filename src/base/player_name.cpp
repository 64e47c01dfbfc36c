/*
 * Turns typed text into the name to keep, or refuses it. `Checked` composes and trims before it
 * measures and before `IsOneWord` walks the code points, so length and marks are judged on the
 * form that is stored.
 */
#include "base/player_name.h"

#include "base/unicode.h"
#include "base/utf8.h"

#include <glib.h>

namespace PlayerName {

namespace {

bool IsLetter(GUnicodeType type) {
    return type == G_UNICODE_UPPERCASE_LETTER || type == G_UNICODE_LOWERCASE_LETTER ||
           type == G_UNICODE_TITLECASE_LETTER || type == G_UNICODE_MODIFIER_LETTER || type == G_UNICODE_OTHER_LETTER;
}

bool IsCombiningMark(GUnicodeType type) {
    return type == G_UNICODE_NON_SPACING_MARK || type == G_UNICODE_SPACING_MARK;
}

/// Letters and decimal digits, with up to `kMostMarks` marks on each letter, and nothing that is drawn as nothing but
/// a joiner that two letters of the word need between them.
bool IsOneWord(std::u32string_view name) {
    std::size_t marks = 0;
    bool takesMarks = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char32_t character = name[i];
        const GUnicodeType type = g_unichar_type(character);
        // Must come before the test for ignorable characters, which would refuse every joiner.
        if (Unicode::IsJoinerInPlace(name, i)) {
            if (i + 1 == name.size() || !IsLetter(g_unichar_type(name[i + 1])))
                return false;
            takesMarks = false;
            continue;
        }
        // Must come before the category tests, since a Hangul filler would pass there as a letter.
        if (Unicode::IsDefaultIgnorable(character))
            return false;
        if (IsCombiningMark(type)) {
            // Refuses a mark at the start or after a digit, and the fifth mark on one letter.
            if (!takesMarks || ++marks > kMostMarks)
                return false;
        } else if (IsLetter(type) || type == G_UNICODE_DECIMAL_NUMBER) {
            takesMarks = IsLetter(type);
            marks = 0;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> Checked(std::string_view typed) {
    const std::optional<std::u32string> composed = Unicode::Composed(typed);
    if (!composed)
        return std::nullopt;
    const std::u32string_view name = Unicode::TrimSpaces(*composed);
    // Counted in letters, so a letter with four marks uses up one of the twelve places.
    if (name.empty() || Unicode::LetterStarts(name).size() > kLongest || !IsOneWord(name))
        return std::nullopt;
    return Utf8::Encode(name);
}

std::optional<char32_t> LastLetter(std::u32string_view name) {
    // Only marks are skipped: a name that ends in a digit gives that digit, and one of nothing but
    // marks gives nothing.
    while (!name.empty() && IsCombiningMark(g_unichar_type(name.back())))
        name.remove_suffix(1);
    return name.empty() ? std::nullopt : std::optional(name.back());
}

} // namespace PlayerName
