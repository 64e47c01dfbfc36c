/*
 * Small helpers for paths, character checks and number display, each of which returns a new value
 * and leaves its argument as it was.
 */
#include "framework/util/text_extension.h"

#include "base/format.h"
#include "base/text.h"
#include "base/utf8.h"

#include <algorithm>
#include <glib.h>

namespace Quillmoor::TextExtension {

std::string LastOfSlashString(std::string_view text) {
    // Without a slash, `rfind` gives npos, and adding 1 wraps it to 0, which keeps the whole text.
    // "a/b/" gives the empty text.
    return std::string(text.substr(text.rfind('/') + 1));
}

std::string LastOfBackSlashString(std::string_view text) {
    return std::string(text.substr(text.rfind('\\') + 1));
}

std::string AppendLastSlash(std::string_view text) {
    return std::string(text).append(text.empty() || text.ends_with('/') ? "" : "/");
}

bool IsEnglishAndNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return g_ascii_isalnum(c); });
}

bool IsUnicodeCategory(std::string_view text) {
    // Decoding comes first because one character may take several bytes. The empty text passes
    // here, unlike in `IsEnglishAndNumber`.
    return std::ranges::all_of(Utf8::Decode(text), [](char32_t c) {
        const GUnicodeType type = g_unichar_type(c);
        return g_unichar_isalpha(c) || type == G_UNICODE_DECIMAL_NUMBER || type == G_UNICODE_NON_SPACING_MARK ||
               type == G_UNICODE_SPACING_MARK;
    });
}

std::string ParseToCashFormat(int value) {
    return Format("{0:#,##0}", value);
}

std::string ParseToCashFormat(std::string_view text) {
    const auto value = ParseInt(text);
    return value ? ParseToCashFormat(*value) : std::string(text);
}

} // namespace Quillmoor::TextExtension
