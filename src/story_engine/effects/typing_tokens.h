#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace Quillmoor {

/// Cuts a line into what is typed in one go: a code point, or a whole markup tag. The tag `defaultColor` is put in
/// wherever the line has no colour of its own.
[[nodiscard]] std::deque<std::string> SplitIntoTokens(std::string_view line, std::string_view defaultColor);

} // namespace Quillmoor
