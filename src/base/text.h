#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Each parser takes the whole text as one decimal number, or answers nothing.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseInt64(std::string_view text);
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);

/// These three know ASCII only, whatever the locale.
[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] std::string_view Trim(std::string_view text);

/// The non-empty pieces between any of the `separators`.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");
[[nodiscard]] std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
