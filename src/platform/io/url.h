#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Percent-encodes every byte but letters, digits, "-._~" and those in `keep`.
[[nodiscard]] std::string PercentEncode(std::string_view text, std::string_view keep = {});

[[nodiscard]] std::string FileUrl(const std::filesystem::path& path);
