#pragma once

#include "base/hash.h"
#include "framework/packets/based_packet.h"

class AssetBundle;

namespace Quillmoor {

/// What the two bundle packets share: both take a bundle from the cache, and fetch it first when it is not there.
class BundlePacket : public BasedPacket {
public:
    using Bundle = std::shared_ptr<AssetBundle>;
    using OnLoadHandler = std::function<void(bool isError, const std::string& bundleName, Bundle bundle)>;

    using BasedPacket::Execute;
    /// Outside the queue: opens the bundle of this name among the built-in resources.
    Routine Execute(OnLoadHandler callback);

    [[nodiscard]] const std::string& GetBundleName() const { return m_BundleName; }
    /// 0 is not checked.
    void SetCRC(std::uint32_t crc) { m_CRC = crc; }
    void SetHash(Hash128 hash) { m_Hash = hash; }
    /// Whether the bundle is unloaded as soon as it has arrived.
    void SetBundleAutoRelease(bool isAutoRelease) { m_IsAutoRelease = isAutoRelease; }

protected:
    explicit BundlePacket(std::string bundleName) : m_BundleName(std::move(bundleName)) {}

    [[nodiscard]] Hash128 GetHash() const { return m_Hash; }
    /// Reports progress each frame. `bundle` stays empty on failure.
    Routine Fetch(Bundle& bundle);

private:
    std::string m_BundleName;
    std::uint32_t m_CRC = 0;
    Hash128 m_Hash;
    bool m_IsAutoRelease = true;
};

/// Brings a bundle into the cache. Its failure empties the whole packet queue.
class BundleDownloadPacket final : public BundlePacket {
public:
    using OnResultHandler = std::function<void(bool isError, const std::string& bundleName, const std::string& url,
                                               Hash128 hash, Bundle bundle)>;

    BundleDownloadPacket(std::string bundleName, OnResultHandler result)
        : BundlePacket(std::move(bundleName)), m_Result(std::move(result)) {}

    using BundlePacket::Execute;
    Routine Execute(Action done) override;
    /// If it is still queued it downloads nothing, and if it is running its failure no longer touches the queue.
    void DisposePacket() override;

private:
    OnResultHandler m_Result;
    bool m_IsDisposed = false;
};

/// Opens a bundle for use. After its failure the queue goes on.
class BundleLoadPacket final : public BundlePacket {
public:
    using OnResultHandler = OnLoadHandler;

    BundleLoadPacket(std::string bundleName, OnResultHandler result)
        : BundlePacket(std::move(bundleName)), m_Result(std::move(result)) {}

    using BundlePacket::Execute;
    Routine Execute(Action done) override;
    void DisposePacket() override;

private:
    OnResultHandler m_Result;
};

} // namespace Quillmoor
