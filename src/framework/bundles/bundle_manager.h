#pragma once

#include "base/enum_name.h"
#include "framework/bundles/bundle_json_data.h"
#include "framework/bundles/bundle_packets.h"
#include "framework/objects/singleton.h"
#include "platform/io/asset_bundle.h"

#include <set>

struct BundleKey;

namespace Quillmoor {

/// Keeps the downloadable content up to date and open. A caller checks (`ReqBundleData`), then downloads what is
/// missing, then loads; all three report to the check's callback.
class BundleManager final : public SingletonSceneObject<BundleManager> {
public:
    enum class kRESULT_TYPE {
        /// Nothing to download, something to load.
        None,
        NeedToAll,
        NeedToPart,
        /// One download or load has finished.
        ProceedToTheNext,
        AlreadyAllExist,
        /// The last thing that a callback hears.
        Error
    };
    using ResultCallback = std::function<void(kRESULT_TYPE)>;

    /// Unloads every bundle.
    void DisposeObject() override;

    /// `url` is the content root. Without `isServer` the bundles lie among the built-in resources.
    void Initialization(int bundleVersion, bool isServer, const std::string& url);

    /// Fetches the bundle list and the manifest, and sorts the bundles into waiting downloads and waiting loads.
    /// A list that is not whole, or that leaves a bundle of the manifest unsized, is an `Error` as a failed fetch is.
    /// Nothing that an earlier check started reports to this one.
    void ReqBundleData(const std::string& fileName, bool onlyNonCacheBundle, ResultCallback callback);
    /// Each queues what is waiting, last first. A finished download becomes a waiting load.
    void ReqBundleDownload(const BasedPacket::OnProgressHandler& progress);
    void ReqBundleLoad(const BasedPacket::OnProgressHandler& progress);

    void ResetDownloadPacket() { m_DownloadPacket.clear(); }
    void ResetLoadPacket() { m_LoadPacket.clear(); }
    void RemoveDownloadBundle(Enum bundle);
    [[nodiscard]] int GetDownloadPacketCount() const { return static_cast<int>(m_DownloadPacket.size()); }
    [[nodiscard]] int GetLoadPacketCount() const { return static_cast<int>(m_LoadPacket.size()); }

    /// Of the waiting downloads: together in megabytes, and each in bytes.
    [[nodiscard]] double GetDownloadSize() const;
    [[nodiscard]] std::string GetDownloadSizeToString() const;
    [[nodiscard]] std::vector<int> GetDownloadSizes() const;

    /// Whether the last `Error` came from a download that the disk had no room for.
    [[nodiscard]] bool IsOutOfRoom() const { return m_IsOutOfRoom; }

    /// Empty when the bundle is not open or lacks the asset.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> LoadBundleObject(const std::string& bundleName, std::string_view fileName) {
        AssetSource* bundle = FindBundle(bundleName);
        return bundle ? bundle->Load<T>(fileName) : nullptr;
    }
    /// Empty when it is not open.
    [[nodiscard]] AssetSource* FindBundle(const std::string& bundleName) const;

    /// The text of a file in a version's folder on the device, or the empty text.
    [[nodiscard]] static std::string GetCachingBundleInfo(int version, const std::string& fileName);
    /// Deletes that folder. Version 0 is left alone.
    static void ClearCache(int version);
    /// Hands over, in a later frame, the text of a built-in file.
    static void ReadBuiltInText(const std::string& fileName, std::function<void(const std::string&)> callback);

private:
    void ResBundleData(const std::string& error, const std::string& text);
    void ReqManifest(const BundleKey& manifest);
    void ResManifest(const BundlePacket::Bundle& manifestBundle);
    void ResBundleDownload(bool isError, const BundleKey& bundle);
    void ResBundleLoad(const std::string& name, const BundlePacket::Bundle& bundle);

    void AddDownload(const BundleKey& bundle);
    void AddLoad(const BundleKey& bundle);
    void SetAddress(BasedPacket& packet, const std::string& fileName) const;
    void QueueForThisCheck(const std::shared_ptr<BasedPacket>& packet);
    void AbandonCheck();
    void Report(kRESULT_TYPE result);
    void ReportError(bool isOutOfRoom);

    BundleJsonData m_BundleData;
    ResultCallback m_Result;
    int m_BundleVersion = 0;
    /// The version's folder. Ends in "/".
    std::string m_URL;
    bool m_IsServer = true;
    bool m_IsOnlyNoneCacheBundle = false;
    std::vector<std::shared_ptr<BundleDownloadPacket>> m_DownloadPacket;
    std::vector<std::shared_ptr<BundleLoadPacket>> m_LoadPacket;
    std::map<std::string, BundlePacket::Bundle> m_DicBundle;
    /// The loads whose answers this check waits for. Those of an earlier check run on unreported.
    std::multiset<std::string> m_CheckLoads;
    /// All else that this check has queued, which ends with it.
    std::vector<std::weak_ptr<BasedPacket>> m_CheckPackets;
    bool m_IsOutOfRoom = false;
};

} // namespace Quillmoor
