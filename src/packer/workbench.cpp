/*
 * Runs outside programs in a temporary folder of its own and passes files to and from them. Put
 * writes the inputs, Run starts a program with that folder as its working directory and waits for
 * it, and Take reads the results back. What a program prints goes to a file there instead of a
 * pipe, so Run can wait first and read afterwards without the program blocking on a full pipe. The
 * folder goes with the object, so results must be taken before that.
 */
#include "packer/workbench.h"

#include "base/text.h"
#include "packer/fault.h"
#include "packer/io.h"

#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Packer {
namespace {

// Each Run truncates this file, so nothing else should be Put under its name.
constexpr const char* kPrintedFile = "printed.log";

// The argument array points into the strings of `command`, which must hold at least the program's
// name.
pid_t Spawn(std::vector<std::string>& command, const std::filesystem::path& folder) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries out these actions in the order they were added. The change of folder must
    // come first, or the relative name of the printed file would be resolved in the caller's
    // folder.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kPrintedFile, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    // The error comes back as the result and not in errno.
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw Failure("cannot run {0}: {1}", command[0], std::generic_category().message(error));
    return process;
}

} // namespace

Workbench::Workbench() {
    // mkdtemp writes the real name over the six X in place.
    std::string name = std::filesystem::temp_directory_path() / "quillmoor-pack-XXXXXX";
    if (!::mkdtemp(name.data()))
        throw Failure("cannot make the folder {0}", name);
    m_Folder = name;
}

Workbench::~Workbench() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Folder, ignored);
}

void Workbench::Put(std::string_view name, std::string_view bytes) const {
    // The flush brings a failed write to light here; the stream's destructor would swallow it.
    if (!(std::ofstream(PathOf(name), std::ios::binary) << bytes << std::flush))
        throw Failure("cannot write {0}", PathOf(name).string());
}

std::string Workbench::Take(std::string_view name) const {
    return MustRead(PathOf(name));
}

std::string Workbench::Run(std::vector<std::string> command) const {
    const pid_t process = Spawn(command, m_Folder);
    int status = 0;
    // A status of 0 means a normal exit with code 0, so death by a signal counts as failure too.
    const bool succeeded = ::waitpid(process, &status, 0) == process && status == 0;
    std::string printed = Take(kPrintedFile);
    if (!succeeded)
        throw Failure("{0} failed: {1}", command[0], Trim(printed));
    return printed;
}

} // namespace Packer
