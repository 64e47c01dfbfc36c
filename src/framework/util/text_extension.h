#pragma once

#include <string>
#include <string_view>

namespace Quillmoor::TextExtension {

/// What follows the last separator; the whole text when it has none.
[[nodiscard]] std::string LastOfSlashString(std::string_view text);
[[nodiscard]] std::string LastOfBackSlashString(std::string_view text);
/// The empty text stays empty.
[[nodiscard]] std::string AppendLastSlash(std::string_view text);

/// One or more ASCII letters or digits, and nothing else.
[[nodiscard]] bool IsEnglishAndNumber(std::string_view text);
/// Nothing but letters, digits and combining marks, of any script.
[[nodiscard]] bool IsUnicodeCategory(std::string_view text);

/// "1,234,567". A text that is no 32-bit integer comes back as it is.
[[nodiscard]] std::string ParseToCashFormat(int value);
[[nodiscard]] std::string ParseToCashFormat(std::string_view text);

inline void Clear(std::string& builder) {
    builder.clear();
}

} // namespace Quillmoor::TextExtension
