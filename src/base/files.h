#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Who may read a file that we write.
enum class FileAccess { Ordinary, OwnerOnly };

/// Empty when the file is missing or unreadable. Only the first `limit` bytes are read.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                                  std::size_t limit = std::string::npos);

/// Writes the file whole or not at all, making its folders. On failure the old file survives and a warning is logged.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access = FileAccess::Ordinary);

/// Whether a name from outside is safe to join to a folder: not empty, no separator, neither "." nor "..".
[[nodiscard]] bool IsPlainFileName(std::string_view name);

/// The folder that holds `bin/`, `resources/` and `content/` of the running program.
[[nodiscard]] std::filesystem::path ProgramRoot();

/// A file that is written beside its place and takes that place, by a rename, only when it is committed.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path path, FileAccess access = FileAccess::Ordinary);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    /// False from the first failure on.
    bool Append(std::string_view bytes);
    /// Flushes to the disk and renames. False, with a warning, when any step has failed.
    [[nodiscard]] bool Commit();
    /// Whether a step has failed because the disk, or the user's share of it, is full.
    [[nodiscard]] bool IsOutOfRoom() const;

    /// What an unfinished file's name ends in, so that those left by a killed process can be swept away.
    static constexpr std::string_view kUnfinishedExtension = ".part";

private:
    std::filesystem::path m_Path;
    std::string m_Unfinished;
    int m_File = -1;
    int m_Error = 0;
};
