/*
 * Replaces markers such as "(을)를" by the particle that fits the character before them. The text is
 * decoded first, so that a whole syllable can be examined, then walked once from left to right and
 * encoded again. `ReplaceJosa` does this only while the language is Korean and otherwise returns
 * the text unchanged.
 */
#include "framework/text/josa.h"

#include "base/utf8.h"
#include "framework/text/localization_settings.h"

#include <algorithm>

namespace Quillmoor {

namespace {

struct JosaPair {
    std::u32string_view marker;
    /// After a final consonant, and otherwise.
    std::u32string_view josa1, josa2;
    // One pair overrides this: after a final ㄹ "로" is used, as after a vowel, so "서울(으)로" becomes
    // "서울로".
    bool (*takesFirst)(char32_t before) = Josa::HasJong;
};

constexpr JosaPair kPairs[] = {
    {U"(이)가", U"이", U"가"},
    {U"(와)과", U"과", U"와"},
    {U"(을)를", U"을", U"를"},
    {U"(은)는", U"은", U"는"},
    {U"(아)야", U"아", U"야"},
    {U"(이)여", U"이여", U"여"},
    {U"(으)로", U"으로", U"로", Josa::HasJongExceptRieul},
    {U"(이)라", U"이라", U"라"},
    {U"(이)에", U"이에", U"에"},
    {U"(이)랑", U"이랑", U"랑"},
};

constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kLastSyllable = 0xD7A3;
constexpr char32_t kFinalCount = 28;
constexpr char32_t kRieul = 8;

/// 0 for a syllable without a final consonant, and for anything that is no syllable.
char32_t FinalConsonant(char32_t c) {
    // Unicode orders the syllables so that the final consonant changes fastest, in runs of 28. 울
    // is 0xC6B8, 6840 past the first syllable, and 6840 % 28 is 8, ㄹ.
    return c >= kFirstSyllable && c <= kLastSyllable ? (c - kFirstSyllable) % kFinalCount : 0;
}

} // namespace

std::string Josa::ReplaceJosa(std::string_view src, std::optional<char32_t> before) {
    return LocalizationSettings::Instance().IsCurrentLanguage("Korean") ? Replace(src, before) : std::string(src);
}

std::string Josa::Replace(std::string_view src, std::optional<char32_t> before) {
    const std::u32string text = Utf8::Decode(src);
    std::u32string result;
    for (std::size_t at = 0; at < text.size();) {
        const std::u32string_view rest = std::u32string_view(text).substr(at);
        const auto pair = std::ranges::find_if(kPairs, [&](const JosaPair& p) { return rest.starts_with(p.marker); });
        if (pair == std::end(kPairs)) {
            result += text[at++];
            continue;
        }
        // Read from the source, not from `result`. A marker at the very start relies on `before`,
        // and without that it takes the first form. "A(이)가" becomes "A가", as a letter that is no
        // syllable has no final consonant.
        const std::optional<char32_t> last = at > 0 ? text[at - 1] : before;
        result += !last || pair->takesFirst(*last) ? pair->josa1 : pair->josa2;
        at += pair->marker.size();
    }
    return Utf8::Encode(result);
}

bool Josa::HasJong(char32_t c) {
    return FinalConsonant(c) != 0;
}

bool Josa::HasJongExceptRieul(char32_t c) {
    return HasJong(c) && FinalConsonant(c) != kRieul;
}

} // namespace Quillmoor
