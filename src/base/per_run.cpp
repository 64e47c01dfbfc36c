/*
 * Holds a stack of reset functions that `EndRun` empties from the top.
 */
#include "base/per_run.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void detail::OnEndOfRun(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void EndRun() {
    while (!Resets().empty()) {
        // Taken off the list before it runs, as a reset may register another, which this loop then
        // also runs.
        const auto reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}
