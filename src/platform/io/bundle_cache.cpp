/*
 * Keeps downloaded bundles on disk, in one folder for each name and one file for each hash.
 * `Request` starts a transfer only for a bundle that is not there yet, and its sink hashes the
 * bytes as they are stored. The file is committed after the checks have passed, and older versions
 * go after that. `BundleRequest::Open` then reports a failed transfer or opens the file.
 */
#include "platform/io/bundle_cache.h"

#include "base/files.h"
#include "base/log.h"
#include "platform/io/asset_bundle.h"

#include <boost/crc.hpp>

namespace fs = std::filesystem;

namespace {

// Collects the paths first, so that callers can delete while they loop. A missing folder gives an
// empty list.
std::vector<fs::path> EntriesOf(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        entries.push_back(entry->path());
    return entries;
}

void Remove(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

/// Checks a bundle while it arrives, so that it need not be read again.
class VerifyingSink final : public HttpSink {
public:
    VerifyingSink(const fs::path& path, Hash128 hash, std::uint32_t crc, std::shared_ptr<std::atomic<bool>> isOutOfRoom)
        : m_Path(path), m_File(path), m_ExpectedHash(hash), m_ExpectedCrc(crc), m_IsOutOfRoom(std::move(isOutOfRoom)) {}

    bool Write(std::string_view bytes) override {
        m_Hasher.Add(bytes);
        // A CRC of 0 means that none was listed, and `Finish` skips the comparison too.
        if (m_ExpectedCrc != 0)
            m_Crc.process_bytes(bytes.data(), bytes.size());
        // The flag is copied after each write, failed or not, so that `BundleRequest::Open` can
        // tell a full disk from another error.
        const bool isWritten = m_File.Append(bytes);
        *m_IsOutOfRoom = m_File.IsOutOfRoom();
        return isWritten;
    }

    std::string Finish() override {
        // Both checks come before `Commit`, so that a mismatch never reaches the final path, where
        // `IsCached` would accept it by name alone.
        if (m_Hasher.Result() != m_ExpectedHash)
            return "its hash is not the one listed";
        if (m_ExpectedCrc != 0 && m_Crc.checksum() != m_ExpectedCrc)
            return "its CRC is not the one listed";
        const bool isStored = m_File.Commit();
        *m_IsOutOfRoom = m_File.IsOutOfRoom();
        if (!isStored)
            return "it cannot be stored";
        // Last, so that a download that fails leaves the older versions in place.
        RemoveOtherVersions();
        return {};
    }

private:
    void RemoveOtherVersions() const {
        for (const fs::path& version : EntriesOf(m_Path.parent_path())) {
            // Unfinished files are spared, as one may belong to another download of the same
            // bundle.
            if (version != m_Path && version.extension() != AtomicFile::kUnfinishedExtension)
                Remove(version);
        }
    }

    fs::path m_Path;
    AtomicFile m_File;
    Hash128 m_ExpectedHash;
    std::uint32_t m_ExpectedCrc;
    Hasher m_Hasher;
    boost::crc_32_type m_Crc;
    // Shared with the cache and the request, which read or reset it outside the transfer.
    std::shared_ptr<std::atomic<bool>> m_IsOutOfRoom;
};

} // namespace

std::shared_ptr<AssetBundle> BundleRequest::Open() const {
    // A screen that starts over after a failure would meet it again and again.
    if (m_Transfer && !m_Transfer->Response().error.empty()) {
        if (*m_IsOutOfRoom)
            Log::WarningOnce("Cannot store the bundle {0}: the disk is full", m_Name);
        else
            Log::WarningOnce("Cannot download the bundle {0}: {1}", m_Name, m_Transfer->Response().error);
        return nullptr;
    }
    // Also reached without a transfer: when the bundle was cached already, or when its name was
    // refused and the path is empty.
    auto bundle = AssetBundle::Open(m_File);
    if (!bundle)
        Log::Warning("Cannot open the bundle {0}", m_Name);
    return bundle;
}

BundleCache::BundleCache(fs::path folder) : m_Folder(std::move(folder)) {
    // Sweeps up partial files from interrupted downloads. It runs at construction, before this
    // cache can have started a transfer whose file it would delete.
    for (const fs::path& bundle : EntriesOf(m_Folder)) {
        for (const fs::path& version : EntriesOf(bundle)) {
            if (version.extension() == AtomicFile::kUnfinishedExtension)
                Remove(version);
        }
    }
}

bool BundleCache::IsCached(const BundleKey& key) const {
    std::error_code ignored;
    // A refused name gives an empty path, which is no regular file, so the answer is false.
    return fs::is_regular_file(FileOf(key), ignored);
}

BundleRequest BundleCache::Request(const BundleKey& key, HttpRequest source, std::uint32_t crc) {
    BundleRequest request;
    request.m_Name = key.name;
    request.m_File = FileOf(key);
    // A refused name also starts no transfer; the request then fails when it is opened.
    if (!request.m_File.empty() && !IsCached(key)) {
        *m_IsOutOfRoom = false;
        request.m_IsOutOfRoom = m_IsOutOfRoom;
        source.sink = std::make_shared<VerifyingSink>(request.m_File, key.hash, crc, m_IsOutOfRoom);
        request.m_Transfer = HttpClient::Current().Start(std::move(source));
    }
    return request;
}

void BundleCache::ClearAllVersions(const std::string& name) {
    // Checked before joining, because `Remove` takes the whole tree below the path.
    if (IsPlainFileName(name))
        Remove(m_Folder / name);
}

fs::path BundleCache::FileOf(const BundleKey& key) const {
    return IsPlainFileName(key.name) ? m_Folder / key.name / key.hash.ToText() : fs::path();
}
