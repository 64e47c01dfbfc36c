#pragma once

#include "base/ambient.h"
#include "base/hash.h"
#include "platform/io/http.h"

#include <atomic>
#include <filesystem>

class AssetBundle;

/// One version of one bundle.
struct BundleKey {
    std::string name;
    Hash128 hash;
};

/// A bundle on its way into the cache, or found there. Dropping it gives the download up.
class BundleRequest {
public:
    [[nodiscard]] bool IsDone() const { return !m_Transfer || m_Transfer->IsDone(); }
    [[nodiscard]] float Progress() const { return m_Transfer ? m_Transfer->Progress() : 1; }
    /// Once done: opens the bundle. Empty, with a warning, when the download failed or the cached file is damaged.
    [[nodiscard]] std::shared_ptr<AssetBundle> Open() const;

private:
    friend class BundleCache;

    std::string m_Name;
    std::filesystem::path m_File;
    std::optional<HttpTransfer> m_Transfer;
    std::shared_ptr<const std::atomic<bool>> m_IsOutOfRoom;
};

/// The downloaded bundles, by name and hash. A download is streamed to a temporary file and takes its place only when
/// its hash is right, so whatever is found here arrived whole. It then replaces the bundle's other versions.
/// A name that is no plain file name is never cached, and its requests fail.
class BundleCache : public Ambient<BundleCache> {
public:
    /// Sweeps away what a killed download left behind.
    explicit BundleCache(std::filesystem::path folder);

    [[nodiscard]] bool IsCached(const BundleKey& key) const;
    /// Sends `source` unless the bundle is cached. A `crc` other than 0 must be the CRC-32 of what is downloaded.
    [[nodiscard]] BundleRequest Request(const BundleKey& key, HttpRequest source, std::uint32_t crc = 0);
    void ClearAllVersions(const std::string& name);
    /// Whether the last download could not be stored because the disk, or the user's share of it, is full.
    [[nodiscard]] bool IsOutOfRoom() const { return *m_IsOutOfRoom; }

private:
    /// Empty for a bad name.
    [[nodiscard]] std::filesystem::path FileOf(const BundleKey& key) const;

    std::filesystem::path m_Folder;
    /// Set by the network thread while the download stores what arrives.
    std::shared_ptr<std::atomic<bool>> m_IsOutOfRoom = std::make_shared<std::atomic<bool>>(false);
};
