/*
 * Settles where the game keeps its data and makes the folder for its own files; when that fails it
 * only logs a warning.
 */
#include "platform/io/data_folder.h"

#include "base/log.h"

#include <cstdlib>

DataFolder::DataFolder(std::filesystem::path root) : m_Root(std::move(root)) {
    std::error_code error;
    std::filesystem::create_directories(Persistent(), error);
    if (error)
        Log::Warning("Cannot make {0}: {1}", Persistent().string(), error.message());
}

std::filesystem::path DataFolder::DefaultRoot() {
    // The XDG rules call a relative path invalid, so it is passed over.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "quillmoor";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/quillmoor";
}
