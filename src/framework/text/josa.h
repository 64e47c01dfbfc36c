#pragma once

#include <string>
#include <string_view>

namespace Quillmoor {

/// Korean postpositions change with the sound before them. A text that will hold a name carries a marker with both
/// forms, such as "(이)가", and this picks the one that fits.
class Josa {
public:
    /// `Replace`, but only while the game speaks Korean.
    [[nodiscard]] static std::string ReplaceJosa(std::string_view src);
    [[nodiscard]] static std::string Replace(std::string_view src);

    /// Whether `c` is a Hangul syllable that ends in a consonant.
    [[nodiscard]] static bool HasJong(char32_t c);
    /// The same, other than ㄹ.
    [[nodiscard]] static bool HasJongExceptRieul(char32_t c);
};

} // namespace Quillmoor
