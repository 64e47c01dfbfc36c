#pragma once

#include "support/basics/temp_folder.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

/// A program that a test has started, with its input and output at hand. It is killed outright when this ends.
class ChildProcess {
public:
    /// `command` starts with the program, which is looked for on the PATH. Use "env" to change its environment.
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The path of one of the project's own programs.
    [[nodiscard]] static std::string Built(std::string_view name);

    void WriteLine(std::string line) const;
    /// Blocks. Empty once its output has ended.
    [[nodiscard]] std::optional<std::string> ReadLine() const;
    /// What it has written to standard error so far.
    [[nodiscard]] std::string Errors() const;

    /// Ends its input and waits for it. Answers its exit code, or 128 plus the signal that ended it.
    int Wait();
    /// Sends the signal, then does the same.
    int Stop(int signal);

private:
    TempFolder m_Folder;
    pid_t m_Id = 0;
    int m_Socket = -1;
    int m_ExitCode = 0;
};
