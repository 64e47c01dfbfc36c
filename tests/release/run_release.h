#pragma once

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "support/basics/temp_folder.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

/// Nothing listens here.
constexpr const char* kNoServer = "http://127.0.0.1:1";

struct Outcome {
    int exitCode = 0;
    std::string out;
    std::string log;

    friend void PrintTo(const Outcome& outcome, std::ostream* text) {
        *text << "exit code " << outcome.exitCode << "\n" << outcome.out << outcome.log;
    }
};

/// Runs the real `quillmoor-release` with no environment but `variables`, and `input` as what the user types.
inline Outcome RunRelease(const std::string& variables, const std::string& arguments, const std::string& input = "") {
    const TempFolder streams;
    WriteFile(streams / "in", input);
    const std::string command = Format("env -i {0} '{1}/bin/quillmoor-release' {2} <'{3}/in' >'{3}/out' 2>'{3}/log'",
                                       variables, ProgramRoot().string(), arguments, streams.Path().string());
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), ReadFile(streams / "out").value_or(""), ReadFile(streams / "log").value_or("")};
}

MATCHER(Succeeds, "") {
    return arg.exitCode == 0;
}

/// Exits with 1 and a last line that begins with `what`, having logged `why`.
MATCHER_P2(Fails, what, why, "") {
    const auto lines = Split(arg.log, "\n");
    return arg.exitCode == 1 && !lines.empty() && lines.back().starts_with(std::string("error: ") + what) &&
           arg.log.find(why) != std::string::npos;
}
