#pragma once

#include "data/tools/bundle_uploader.h"
#include "data/tools/data_uploaders.h"

/// What the command line and the environment tell `quillmoor-release`.
struct ReleaseOptions {
    StorageAccess store;
    Quillmoor::AssetBundleSetting bundles;
    std::vector<int> versionsToRemove;

    std::string backend;
    std::string adminKey;
    std::filesystem::path platformFile = "build/PlatformVersionSetting.json";
    /// Empty for both.
    std::string platform;
    /// A failed version check asks no question.
    bool isConfirmed = false;
    ServerTableAsset tables;
};

/// The subcommands of `quillmoor-release`. Each prints its results, and answers what failed or the empty text.
namespace Release {

[[nodiscard]] std::string ListBuckets(ReleaseOptions& options);
[[nodiscard]] std::string ListVersions(ReleaseOptions& options);
[[nodiscard]] std::string UploadVersion(ReleaseOptions& options);
[[nodiscard]] std::string RemoveVersions(ReleaseOptions& options);

[[nodiscard]] std::string LoadPlatforms(ReleaseOptions& options);
[[nodiscard]] std::string CheckPlatforms(ReleaseOptions& options);
[[nodiscard]] std::string UploadPlatforms(ReleaseOptions& options);

[[nodiscard]] std::string CheckTables(ReleaseOptions& options);
[[nodiscard]] std::string UploadTables(ReleaseOptions& options);

} // namespace Release
