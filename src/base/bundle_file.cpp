/*
 * Reads entries of a zip through one libzip handle. `Contains`, `ReadStart` and `Names` lock the
 * mutex for their whole run, since such a handle must not be used by two threads at once.
 */
#include "base/bundle_file.h"

#include "base/log.h"
#include "base/zip_open.h"

#include <zip.h>

#include <algorithm>

namespace {

/// A damaged directory may claim any size.
constexpr zip_uint64_t kLargestEntry = 1ULL << 30;

} // namespace

std::unique_ptr<BundleFile> BundleFile::Open(const std::filesystem::path& path) {
    zip* archive = OpenZip(path, ZIP_RDONLY);
    return std::unique_ptr<BundleFile>(archive ? new BundleFile(archive) : nullptr);
}

BundleFile::~BundleFile() {
    // Closes the archive without writing anything back.
    zip_discard(m_Archive);
}

bool BundleFile::Contains(const std::string& name) const {
    const std::lock_guard lock(m_Mutex);
    return zip_name_locate(m_Archive, name.c_str(), 0) >= 0;
}

std::optional<std::string> BundleFile::Read(const std::string& name) const {
    // Takes no lock here: `ReadStart` does, and a thread must not lock a `std::mutex` twice.
    return ReadStart(name, std::string::npos);
}

std::optional<std::string> BundleFile::ReadStart(const std::string& name, std::size_t count) const {
    const std::lock_guard lock(m_Mutex);
    zip_stat_t status;
    if (zip_stat(m_Archive, name.c_str(), 0, &status) != 0)
        return std::nullopt;

    // Declared after the lock, so the entry is closed before the mutex is released.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(m_Archive, status.index, 0),
                                                                  zip_fclose);
    // The claimed size is tested even for a short read, and before any memory is set aside for it.
    if (entry && status.size <= kLargestEntry) {
        std::string bytes(std::min<zip_uint64_t>(status.size, count), '\0');
        // Only the read that meets the end checks the entry's checksum.
        const bool isWhole = bytes.size() == status.size;
        // For a 10-byte entry, a `count` of 4 stops after 4 bytes; a `count` of 10 reads one byte
        // more, which must yield 0.
        char beyond = 0;
        if (zip_fread(entry.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
            (!isWhole || zip_fread(entry.get(), &beyond, 1) == 0))
            return bytes;
    }
    Log::Warning("The bundle entry {0} is damaged", name);
    return std::nullopt;
}

std::vector<std::string> BundleFile::Names() const {
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(m_Archive, 0); ++i) {
        if (const char* name = zip_get_name(m_Archive, static_cast<zip_uint64_t>(i), 0))
            names.emplace_back(name);
    }
    return names;
}
