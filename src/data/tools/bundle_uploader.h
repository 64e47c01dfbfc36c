#pragma once

#include "data/tools/storage_client.h"
#include "framework/bundles/asset_bundle_setting.h"

namespace Quillmoor {

struct BaseBucketVersionData {
    explicit BaseBucketVersionData(int version) : VERSION(version) {}

    /// Chosen for removal.
    bool CHECKED = false;
    int VERSION;
};

/// Lists, uploads and removes the bundle versions in the bucket that an `AssetBundleSetting` names. Every operation
/// blocks, logs what goes wrong, and then answers false.
class BundleUploader {
public:
    /// Gets the share of an upload's bytes that has been dealt with, from 0 to 1.
    using Progress = std::function<void(double)>;

    BundleUploader(AssetBundleSetting& setting, StorageAccess access);

    /// Lists the buckets, and the versions of the chosen one. Does so once, until `ResetBool`.
    bool Initialization();
    bool LoadBucketObject();
    /// Uploads the packed folder of the upload version. "BundleData.json" goes last, and only when all else has
    /// arrived, so that no player sees half a version.
    bool BucketUploadBundle(const Progress& onProgress);
    /// Removes the versions that are `CHECKED`.
    bool BucketRemoveBundle();

    /// Whether the bucket holds the version's "BundleData.json", which arrives only once the rest has. False, with a
    /// warning, when the bucket cannot be listed.
    [[nodiscard]] bool HasWholeVersion(int version) const;

    [[nodiscard]] bool HasBucketName() const;
    void ResetBool();
    void ResetBucketData();

    [[nodiscard]] bool IsInit() const { return m_IsInit; }
    [[nodiscard]] bool IsBucketDataLoad() const { return m_IsBucketDataLoad; }
    /// The requests that the last upload or removal has started, and those of them that have answered.
    [[nodiscard]] int TargetProgressCount() const { return m_TargetProgressCount; }
    [[nodiscard]] int CurrentProgressCount() const { return m_CurrentProgressCount; }
    [[nodiscard]] const std::vector<std::string>& BucketNames() const { return m_ListBucketName; }
    /// Lowest first.
    [[nodiscard]] std::vector<BaseBucketVersionData>& BucketVersions() { return m_ListBucketVersionData; }

private:
    bool UploadFile(const std::filesystem::path& file, const std::function<void(float)>& onProgress);
    bool RemoveVersion(int version);

    AssetBundleSetting& m_Setting;
    StorageClient m_Client;
    bool m_IsInit = false;
    bool m_IsBucketDataLoad = false;
    std::vector<std::string> m_ListBucketName;
    std::vector<BaseBucketVersionData> m_ListBucketVersionData;
    int m_TargetProgressCount = 0;
    int m_CurrentProgressCount = 0;
};

} // namespace Quillmoor
