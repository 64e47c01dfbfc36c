#pragma once

#include <chrono>
#include <fstream>
#include <string>

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The number after `name` in one of this process's files under /proc.
inline double ProcessFigure(const std::string& file, std::string_view name) {
    std::ifstream lines("/proc/self/" + file);
    double figure = 0;
    for (std::string word; lines >> word && word != name;) {
    }
    lines >> figure;
    return figure;
}

inline double ResidentMiB() {
    return ProcessFigure("status", "VmRSS:") / 1024;
}

/// The most that was resident since the last call.
inline double TakePeakMiB() {
    const double peak = ProcessFigure("status", "VmHWM:") / 1024;
    std::ofstream("/proc/self/clear_refs") << "5";
    return peak;
}
