#pragma once

#include "support/basics/log_watch.h"
#include "support/host/harness.h"

#include <gtest/gtest.h>

/// A test inside a fresh host, failed by any logged error that it does not take.
class HostTest : public testing::Test, protected LogWatch, protected Harness {
protected:
    explicit HostTest(const HarnessOptions& options = {}) : Harness(options) {}

    /// Accepts the log lines that contain `part`, and tells how many there were.
    int TakeLogged(std::string_view part) { return LogWatch::Take(part); }
};
