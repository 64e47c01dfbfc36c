#pragma once

#include <filesystem>
#include <string>

/// The random secret in `file`, which is made at the first call, readable by its owner only. Empty when it cannot be
/// kept: an account opened with it would be lost with the run.
[[nodiscard]] std::string KeptSecret(const std::filesystem::path& file);
