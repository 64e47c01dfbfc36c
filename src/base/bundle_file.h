#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct zip;

/// A bundle on disk: a zip, read in place. Opening reads only its directory. Safe on any thread.
class BundleFile {
public:
    /// Empty when the file is missing or damaged.
    [[nodiscard]] static std::unique_ptr<BundleFile> Open(const std::filesystem::path& path);

    BundleFile(const BundleFile&) = delete;
    BundleFile& operator=(const BundleFile&) = delete;
    ~BundleFile();

    [[nodiscard]] bool Contains(const std::string& name) const;
    /// Empty when there is no such entry, or when it is damaged.
    [[nodiscard]] std::optional<std::string> Read(const std::string& name) const;
    /// At most the first `count` bytes. The checksum is checked only when they are the whole entry.
    [[nodiscard]] std::optional<std::string> ReadStart(const std::string& name, std::size_t count) const;
    [[nodiscard]] std::vector<std::string> Names() const;

private:
    explicit BundleFile(zip* archive) : m_Archive(archive) {}

    zip* m_Archive;
    mutable std::mutex m_Mutex;
};
