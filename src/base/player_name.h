#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// What a player may be called. The name field and the server hold every name to this one rule.
namespace PlayerName {

/// In code points, after composing. The name field takes no more than this.
inline constexpr std::size_t kLongest = 12;

/// The name as it is kept: composed (NFC), so that an accent typed as a combining mark joins its letter, and without
/// the white space at either end. Nothing when that is empty, longer than `kLongest`, or holds anything but letters
/// (of any case, modifier letters such as the Japanese long vowel mark included) and decimal digits: no inner space,
/// punctuation, symbol, control or format character, and no combining mark that composing left over.
[[nodiscard]] std::optional<std::string> Checked(std::string_view typed);

} // namespace PlayerName
