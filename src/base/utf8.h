#pragma once

#include <string>
#include <string_view>

/// Steps through UTF-8 by code point. A broken sequence counts as one U+FFFD for each of its bytes.
namespace Utf8 {

/// Takes the first code point off `text`, which must not be empty.
char32_t Next(std::string_view& text);

[[nodiscard]] std::u32string Decode(std::string_view text);
[[nodiscard]] std::string Encode(std::u32string_view points);
[[nodiscard]] std::size_t Length(std::string_view text);
/// The first `count` code points, or all when there are fewer.
[[nodiscard]] std::string_view Prefix(std::string_view text, std::size_t count);

} // namespace Utf8
