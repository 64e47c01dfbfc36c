#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

/// Takes the log while it lives. At its end it fails the test for every error that the test did not take.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Accepts the lines of any level, so far, that contain `part`, and tells how many there were.
    int Take(std::string_view part);

private:
    struct Line {
        bool isError;
        std::string text;
    };

    std::mutex m_Mutex;
    std::vector<Line> m_Lines;
};
