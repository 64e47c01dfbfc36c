/*
 * Answers questions about Unicode text through ICU, whose string calls work on UTF-16, while
 * callers deal in UTF-8 and code points. Calls that fill a buffer go through `Written`, and break
 * positions are counted back into code points in `LetterStarts`. When ICU's data cannot be had,
 * `Composed` gives nothing while `LetterStarts` falls back to a simpler count; both log it once.
 */
#include "base/unicode.h"

#include "base/log.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <cstdint>
#include <memory>
#include <utility>

namespace Unicode {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// One unit or two for each code point, so that positions map back one to one.
std::u16string Utf16(std::u32string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (char32_t code : text) {
        // A stray surrogate could pair up with its neighbour and shift all later positions. The
        // replacement takes one unit and still stands for one code point.
        if (code > 0x10FFFF || U_IS_SURROGATE(code))
            code = kReplacement;
        if (U_IS_BMP(code)) {
            units += static_cast<char16_t>(code);
        } else {
            units += U16_LEAD(code);
            units += U16_TRAIL(code);
        }
    }
    return units;
}

std::u32string Utf32(std::u16string_view units) {
    std::u32string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size();) {
        UChar32 code = 0;
        U16_NEXT(units.data(), i, units.size(), code);
        // `U16_NEXT` moves `i` past one unit or a whole pair, and yields the surrogate itself when
        // it has no partner.
        text += static_cast<char32_t>(U_IS_SURROGATE(code) ? kReplacement : code);
    }
    return text;
}

/// Runs one of the library's calls that write into a buffer, once more with a buffer of the size it asked for when the
/// first was too small.
template <class Call>
std::optional<std::u16string> Written(std::size_t guess, const Call& call) {
    std::u16string written(guess, u'\0');
    for (int round = 0; round < 2; ++round) {
        // Reset for each round, because ICU calls do nothing when handed a status that already
        // holds an error.
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = call(written.data(), static_cast<int32_t>(written.size()), status);
        // On overflow ICU returns the full length it needs. U+0958 composes to two units, so a
        // guess of 1 overflows, the buffer grows to 2 and the second round fits.
        if (status == U_BUFFER_OVERFLOW_ERROR && round == 0) {
            written.resize(static_cast<std::size_t>(length));
            continue;
        }
        // A result that fills the buffer exactly leaves no room for a closing zero; ICU gives only
        // a warning for that, which `U_FAILURE` lets pass.
        if (U_FAILURE(status))
            return std::nullopt;
        written.resize(static_cast<std::size_t>(length));
        return written;
    }
    return std::nullopt;
}

bool IsVirama(char32_t code) {
    constexpr std::uint8_t kViramaClass = 9;
    return u_getCombiningClass(static_cast<UChar32>(code)) == kViramaClass;
}

int JoiningType(char32_t code) {
    return u_getIntPropertyValue(static_cast<UChar32>(code), UCHAR_JOINING_TYPE);
}

} // namespace

// Goes from UTF-8 to UTF-16, then to NFC, then to code points. The byte count is room enough for
// the first step, as no character takes more UTF-16 units than UTF-8 bytes.
std::optional<std::u32string> Composed(std::string_view text) {
    // Refuses what is not UTF-8, where a lenient decoder would put in replacement characters.
    const std::optional<std::u16string> units =
        Written(text.size(), [&](char16_t* out, int32_t room, UErrorCode& status) {
            int32_t length = 0;
            u_strFromUTF8(out, room, &length, text.data(), static_cast<int32_t>(text.size()), &status);
            return length;
        });
    if (!units)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The instance belongs to the library and must not be closed.
    const UNormalizer2* const nfc = unorm2_getNFCInstance(&status);
    if (U_FAILURE(status)) {
        Log::ErrorOnce("The Unicode library has no composition data: {0}", u_errorName(status));
        return std::nullopt;
    }
    const std::optional<std::u16string> composed =
        Written(units->size(), [&](char16_t* out, int32_t room, UErrorCode& error) {
            return unorm2_normalize(nfc, units->data(), static_cast<int32_t>(units->size()), out, room, &error);
        });
    if (!composed)
        return std::nullopt;
    return Utf32(*composed);
}

std::vector<std::size_t> LetterStarts(std::u32string_view text) {
    const std::u16string units = Utf16(text);
    UErrorCode status = U_ZERO_ERROR;
    // The iterator reads `units` in place, so the string must outlive it and is declared first.
    const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> letters(
        ubrk_open(UBRK_CHARACTER, "", units.data(), static_cast<int32_t>(units.size()), &status), ubrk_close);
    std::vector<std::size_t> starts;
    if (U_FAILURE(status)) {
        Log::ErrorOnce("The Unicode library has no letter breaks: {0}", u_errorName(status));
        // With each code point taken as a letter, marks count too, so a length limit can only
        // become stricter.
        for (std::size_t i = 0; i < text.size(); ++i)
            starts.push_back(i);
        return starts;
    }
    std::size_t unit = 0, point = 0;
    // The end of the text is reported as a break as well, and in empty text it is the first one;
    // the comparison with the size keeps it out.
    for (int32_t start = ubrk_first(letters.get()); start != UBRK_DONE && std::cmp_less(start, units.size());
         start = ubrk_next(letters.get())) {
        // Steps over whole characters up to the break. For U+1F600 and "a" the breaks at units 0
        // and 2 become code points 0 and 1.
        for (; std::cmp_less(unit, start); ++point)
            unit += U16_IS_LEAD(units[unit]) ? 2 : 1;
        starts.push_back(point);
    }
    return starts;
}

bool IsDefaultIgnorable(char32_t code) {
    return u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsJoinerInPlace(std::u32string_view text, std::size_t at) {
    if (at >= text.size() || (text[at] != kZeroWidthJoiner && text[at] != kZeroWidthNonJoiner))
        return false;
    // After a virama both joiners are accepted whatever follows; a caller that needs a letter next
    // must check for it.
    if (at > 0 && IsVirama(text[at - 1]))
        return true;
    if (text[at] != kZeroWidthNonJoiner)
        return false;
    // A letter that joins on its left, then one that joins on its right, with only marks that let joining through
    // between them and the non-joiner.
    std::size_t before = at, after = at + 1;
    // For beh, fatha, non-joiner, meem with `at` 2, `before` moves to 1 and `after` stays 3, so
    // beh and meem are compared.
    while (before > 0 && JoiningType(text[before - 1]) == U_JT_TRANSPARENT)
        --before;
    while (after < text.size() && JoiningType(text[after]) == U_JT_TRANSPARENT)
        ++after;
    if (before == 0 || after == text.size())
        return false;
    // Arabic runs from right to left, so the earlier letter must join on its left side and the
    // later one on its right. After an alef, which joins only on its right, the non-joiner is
    // refused.
    const int left = JoiningType(text[before - 1]), right = JoiningType(text[after]);
    return (left == U_JT_LEFT_JOINING || left == U_JT_DUAL_JOINING) &&
           (right == U_JT_RIGHT_JOINING || right == U_JT_DUAL_JOINING);
}

std::u32string_view TrimSpaces(std::u32string_view text) {
    while (!text.empty() && u_isUWhiteSpace(static_cast<UChar32>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && u_isUWhiteSpace(static_cast<UChar32>(text.back())))
        text.remove_suffix(1);
    return text;
}

} // namespace Unicode
