/*
 * Reads files, and writes them through a temporary neighbour that is renamed into place.
 * `AtomicFile` keeps its first error in `m_Error`, after which `Append` and `Commit` do no more
 * work, so a caller may append unchecked and learn the outcome from `Commit`, as `WriteFile` does.
 */
#include "base/files.h"

#include "base/log.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t limit) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;

    std::string bytes;
    // Only a hint: the loop below reads to the end whatever size is reported.
    if (struct stat status{}; ::fstat(file, &status) == 0 && S_ISREG(status.st_mode))
        bytes.reserve(std::min(static_cast<std::size_t>(status.st_size), limit));
    char block[1 << 16];
    ssize_t count = 0;
    while (bytes.size() < limit && (count = ::read(file, block, std::min(sizeof block, limit - bytes.size()))) > 0)
        bytes.append(block, static_cast<std::size_t>(count));
    ::close(file);
    if (count < 0)
        return std::nullopt;
    return bytes;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
    AtomicFile file(path, access);
    file.Append(bytes);
    return file.Commit();
}

bool IsPlainFileName(std::string_view name) {
    // The length is given because the literal holds a NUL, at which it would otherwise be cut.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

std::filesystem::path ProgramRoot() {
    std::error_code ignored;
    // "/opt/game/bin/server" gives "/opt/game".
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
}

AtomicFile::AtomicFile(std::filesystem::path path, FileAccess access)
    : m_Path(std::move(path)), m_Unfinished(Format("{0}.XXXXXX{1}", m_Path.string(), kUnfinishedExtension)) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(m_Path.parent_path(), reportedByOpen);
    // Fills in the six X's in place, so `m_Unfinished` then holds the real name. If the folder
    // could not be made, this fails and records the error.
    m_File = ::mkostemps(m_Unfinished.data(), static_cast<int>(kUnfinishedExtension.size()), O_CLOEXEC);
    if (m_File < 0 || ::fchmod(m_File, access == FileAccess::OwnerOnly ? 0600 : 0644) != 0)
        m_Error = errno;
}

AtomicFile::~AtomicFile() {
    // Still open means not committed, so the temporary file goes.
    if (m_File >= 0) {
        ::close(m_File);
        ::unlink(m_Unfinished.c_str());
    }
}

bool AtomicFile::Append(std::string_view bytes) {
    // A write may take only part: if 60 of 100 bytes go, the next round sends the other 40.
    while (m_Error == 0 && !bytes.empty()) {
        const ssize_t count = ::write(m_File, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            m_Error = errno;
    }
    return m_Error == 0;
}

bool AtomicFile::Commit() {
    // Data is flushed before the rename; otherwise a crash could leave the final name on
    // incomplete content.
    if (m_Error == 0 && (::fdatasync(m_File) != 0 || ::rename(m_Unfinished.c_str(), m_Path.c_str()) != 0))
        m_Error = errno;
    if (m_Error != 0) {
        // A write that is tried again and again on a full disk would say the same each time.
        Log::WarningOnce("Cannot write {0}: {1}", m_Path.string(), std::generic_category().message(m_Error));
        return false;
    }
    ::close(m_File);
    m_File = -1;
    return true;
}

bool AtomicFile::IsOutOfRoom() const {
    return m_Error == ENOSPC || m_Error == EDQUOT;
}
