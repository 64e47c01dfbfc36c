/*
 * Runs a program with one socket as both its input and its output, and a file as its standard
 * error. Waiting shuts the sending side, so the child sees the end of its input, then collects the
 * exit code and keeps it for later calls.
 */
#include "support/basics/child_process.h"

#include "base/files.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

constexpr const char* kErrorsFile = "errors";

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // The close-on-exec flag keeps these descriptors out of started programs. The copies that dup2
    // puts on 0 and 1 lack the flag, so the child keeps those.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category(), "socketpair");
    m_Socket = ends[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (m_Folder / kErrorsFile).c_str(), O_WRONLY | O_CREAT,
                                     0600);
    const int error = posix_spawnp(&m_Id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy stayed open, ReadLine would never see the end of the output.
    close(ends[1]);
    if (error != 0) {
        close(m_Socket);
        throw std::system_error(error, std::generic_category(), "Cannot start " + command[0]);
    }
}

ChildProcess::~ChildProcess() {
    Stop(SIGKILL);
    close(m_Socket);
}

std::string ChildProcess::Built(std::string_view name) {
    return ProgramRoot() / "bin" / name;
}

void ChildProcess::WriteLine(std::string line) const {
    line += '\n';
    // Writing to a child that has gone fails here instead of raising SIGPIPE, which would end the
    // test.
    send(m_Socket, line.data(), line.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine() const {
    std::string line;
    for (char next = 0; read(m_Socket, &next, 1) == 1; line += next) {
        if (next == '\n')
            return line;
    }
    return std::nullopt;
}

std::string ChildProcess::Errors() const {
    return ReadFile(m_Folder / kErrorsFile).value_or("");
}

int ChildProcess::Wait() {
    shutdown(m_Socket, SHUT_WR);
    // The id is zeroed before the wait, so a second Wait or the destructor neither waits again nor
    // signals a reused id. Death by SIGKILL gives 128 + 9 = 137.
    if (int status = 0; m_Id > 0 && waitpid(std::exchange(m_Id, 0), &status, 0) > 0)
        m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_ExitCode;
}

int ChildProcess::Stop(int signal) {
    if (m_Id > 0)
        kill(m_Id, signal);
    return Wait();
}
