#include "base/unicode.h"

#include "base/utf8.h"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace Unicode {

namespace {

struct Range {
    char32_t first, last;
};

/// As of Unicode 14, in order.
constexpr Range kDefaultIgnorable[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

} // namespace

std::optional<std::u32string> Composed(std::string_view text) {
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        return std::nullopt;
    const std::unique_ptr<gchar, decltype(&g_free)> composed(
        g_utf8_normalize(text.data(), static_cast<gssize>(text.size()), G_NORMALIZE_NFC), g_free);
    if (!composed)
        return std::nullopt;
    return Utf8::Decode(composed.get());
}

std::size_t ComposedLength(std::u32string_view text) {
    const std::optional<std::u32string> composed = Composed(Utf8::Encode(text));
    return composed ? composed->size() : text.size();
}

bool IsDefaultIgnorable(char32_t code) {
    const auto after = std::ranges::upper_bound(kDefaultIgnorable, code, {}, &Range::first);
    return after != std::begin(kDefaultIgnorable) && code <= std::prev(after)->last;
}

} // namespace Unicode
