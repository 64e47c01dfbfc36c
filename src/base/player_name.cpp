#include "base/player_name.h"

#include "base/utf8.h"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace PlayerName {

namespace {

bool IsNameCharacter(char32_t character) {
    switch (g_unichar_type(character)) {
    case G_UNICODE_UPPERCASE_LETTER:
    case G_UNICODE_LOWERCASE_LETTER:
    case G_UNICODE_TITLECASE_LETTER:
    case G_UNICODE_MODIFIER_LETTER:
    case G_UNICODE_OTHER_LETTER:
    case G_UNICODE_DECIMAL_NUMBER: return true;
    default: return false;
    }
}

/// Nothing for text that is not UTF-8.
std::optional<std::u32string> Composed(std::string_view text) {
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        return std::nullopt;
    const std::unique_ptr<gchar, decltype(&g_free)> composed(
        g_utf8_normalize(text.data(), static_cast<gssize>(text.size()), G_NORMALIZE_NFC), g_free);
    if (!composed)
        return std::nullopt;
    return Utf8::Decode(composed.get());
}

/// Also the wide spaces that East Asian keyboards type.
std::u32string_view TrimSpaces(std::u32string_view text) {
    while (!text.empty() && g_unichar_isspace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && g_unichar_isspace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<std::string> Checked(std::string_view typed) {
    const std::optional<std::u32string> composed = Composed(typed);
    if (!composed)
        return std::nullopt;
    const std::u32string_view name = TrimSpaces(*composed);
    if (name.empty() || name.size() > kLongest || !std::ranges::all_of(name, IsNameCharacter))
        return std::nullopt;
    return Utf8::Encode(name);
}

} // namespace PlayerName
