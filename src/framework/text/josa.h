#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillmoor {

/// Korean postpositions change with the sound before them. A text that will hold a name carries a marker with both
/// forms, such as "(이)가", and this picks the one that fits.
class Josa {
public:
    /// `Replace`, but only while the game speaks Korean.
    [[nodiscard]] static std::string ReplaceJosa(std::string_view src, std::optional<char32_t> before = std::nullopt);
    /// `before` is what stands in front of `src` when `src` is the rest of a longer text, such as the last letter of
    /// a name put in before it. A marker at the very start takes its first form.
    [[nodiscard]] static std::string Replace(std::string_view src, std::optional<char32_t> before = std::nullopt);

    /// Whether `c` is a Hangul syllable that ends in a consonant.
    [[nodiscard]] static bool HasJong(char32_t c);
    /// The same, other than ㄹ.
    [[nodiscard]] static bool HasJongExceptRieul(char32_t c);
};

} // namespace Quillmoor
