/*
 * Converts between UTF-8 and code points, with U+FFFD in place of whatever is invalid. `Decode`,
 * `Length` and `Prefix` all step with `Next`, so they agree on what counts as one character even
 * in broken text.
 */
#include "base/utf8.h"

#include <bit>

namespace Utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Indexed by sequence length, to refuse overlong forms: C0 80 decodes to 0, below the 0x80 that
// two bytes must reach.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsScalar(char32_t point) {
    return point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
}

} // namespace

// `text` must not be empty. A broken sequence costs only its first byte, so E2 82 41 gives two
// replacements and then "A", and loops over this always advance.
char32_t Next(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() < length - 1)
        return kReplacement;

    // For E2 82 AC the length is 3 and the mask 0x0F, which leaves 2; the next two bytes make it
    // 0x82 and then 0x20AC.
    char32_t point = lead & (0x7Fu >> length);
    for (const char c : text.substr(0, length - 1)) {
        if ((c & 0xC0) != 0x80)
            return kReplacement;
        point = point << 6 | (c & 0x3F);
    }
    if (point < kSmallestOfLength[length] || !IsScalar(point))
        return kReplacement;
    text.remove_prefix(length - 1);
    return point;
}

std::u32string Decode(std::string_view text) {
    std::u32string points;
    while (!text.empty())
        points += Next(text);
    return points;
}

std::string Encode(std::u32string_view points) {
    std::string text;
    for (char32_t point : points) {
        if (!IsScalar(point))
            point = kReplacement;
        const int trailing = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
        // The low byte gets one more leading 1 than there are trailing bytes: 0xFF80 >> 2 is
        // 0x3FE0, so E0 for two.
        const unsigned mark = trailing == 0 ? 0 : 0xFF80u >> trailing;
        text += static_cast<char>(mark | point >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i)
            text += static_cast<char>(0x80 | (point >> (6 * i) & 0x3F));
    }
    return text;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length)
        Next(text);
    return length;
}

// Counts code points, so the cut may part a letter from its combining mark but never splits a
// valid sequence.
std::string_view Prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        Next(rest);
    return text.substr(0, text.size() - rest.size());
}

} // namespace Utf8
