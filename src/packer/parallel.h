#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Packer {

/// Runs `job(0)` to `job(count - 1)` on every core. Answers, for each job, why it failed, or an empty text.
[[nodiscard]] std::vector<std::string> RunInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace Packer
