/*
 * Worker threads draw job numbers from one shared counter until it passes `count`. Each failure
 * goes into its job's own slot, so the slots need no lock.
 */
#include "packer/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace Packer {

std::vector<std::string> RunInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<std::string> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& failure) {
                failures[index] = failure.what();
            }
        }
    };
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())))
        workers.emplace_back(work);
    // Joins the threads, so that no job still writes to `failures` when it is returned.
    workers.clear();
    return failures;
}

} // namespace Packer
