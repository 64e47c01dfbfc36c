/*
 * Carries out the release subcommands, each of which returns an empty text on success and a
 * message for the user otherwise. Commands on bundles go through WithStore, which builds an
 * uploader, loads its listings and hands it to the command's own step. Commands that talk to the
 * backend first create a Connection and keep it until they return. UploadPlatforms needs both,
 * since it compares the settings file with the bucket before it sends anything.
 */
#include "data/tools/release_commands.h"

#include "base/text.h"
#include "data/tools/platform_version_setting.h"
#include "sdk/local/http_backend.h"

#include <algorithm>
#include <iostream>
#include <unistd.h>

using Quillmoor::BaseBucketVersionData;
using Quillmoor::BundleUploader;

namespace Release {

namespace {

/// Lets the uploaders reach the backend while it lives.
class Connection {
public:
    explicit Connection(const ReleaseOptions& options)
        : m_Functions(options.backend.ends_with('/') ? options.backend : options.backend + '/',
                      [key = options.adminKey] { return key; }) {}

private:
    HttpFunctions m_Functions;
    // Takes a reference to m_Functions, so it must be declared after it: members are built in this
    // order and destroyed in reverse.
    BaseDataUploader m_Uploader{m_Functions};
};

void Print(std::string_view line) {
    std::cout << line << std::endl;
}

/// Runs `work` once the store's buckets and versions are known.
std::string WithStore(ReleaseOptions& options, const std::function<std::string(BundleUploader&)>& work) {
    if (options.store.keyId.empty() || options.store.secret.empty())
        return "The store's keys are not set: AWS_ACCESS_KEY_ID and AWS_SECRET_ACCESS_KEY";
    BundleUploader uploader(options.bundles, options.store);
    if (uploader.Initialization())
        return work(uploader);
    // Initialization can fail in two places; if the buckets did load, it was the listing of the
    // chosen bucket that failed.
    if (!uploader.IsBucketDataLoad())
        return "Could not list the buckets at " + options.store.endpoint;
    return "Could not list the bucket " + options.bundles.m_BucketName;
}

/// On a terminal the figure stays in one place.
BundleUploader::Progress ShowPercent() {
    // The share is cut to a whole percent, so 0.501 and 0.509 both give 50 and the second prints
    // nothing. Starting at -1 lets 0% be shown. The flush is needed because '\r' ends no line.
    return [shown = -1, end = ::isatty(STDOUT_FILENO) ? '\r' : '\n'](double share) mutable {
        const int percent = static_cast<int>(share * 100);
        if (std::exchange(shown, percent) != percent)
            std::cout << percent << '%' << end << std::flush;
    };
}

std::string CannotUse(const ReleaseOptions& options) {
    return "Cannot use the settings file " + options.platformFile.string();
}

std::string AdminFailure(std::string_view what, const ReleaseOptions& options) {
    return Format("Could not {0}. Is {1} running, and is QUILLMOOR_ADMIN_KEY its key?", what, options.backend);
}

bool PassesCheck(PlatformVersionSetting& setting, const std::string& platform) {
    std::string message;
    if (platform.empty() ? setting.CheckValidVersion(message) : setting.CheckValidVersion(platform, message))
        return true;
    Print(message);
    return false;
}

/// Whether the bucket holds every bundle version that the upload names. If not, it says which builds would fail.
bool HoldsBundleVersions(ReleaseOptions& options, PlatformVersionSetting& setting) {
    bool isHeld = true;
    const std::string failure = WithStore(options, [&](const BundleUploader& uploader) {
        for (const auto& [version, builds] : setting.BundleVersionsToUpload(options.platform)) {
            if (uploader.HasWholeVersion(version))
                continue;
            Print(Format("The bucket {0} has no bundle version {1}, which {2} would download.",
                         options.bundles.m_BucketName, version, builds));
            isHeld = false;
        }
        return "";
    });
    // The step above returns no error of its own, so a failure here means the store could not be
    // read. That counts as not held, and UploadPlatforms then asks before going on.
    if (!failure.empty())
        Print(failure + ", so the bundle versions are not checked.");
    return isHeld && failure.empty();
}

// At the end of input the line stays empty and counts as no, so an unattended run does not upload
// by accident.
bool AskToGoOn() {
    Print("Upload all the same? [y/N]");
    std::string line;
    std::getline(std::cin, line);
    const std::string answer = ToLower(Trim(line));
    return answer == "y" || answer == "yes";
}

} // namespace

std::string ListBuckets(ReleaseOptions& options) {
    // This changes the caller's options: a later command given the same ones has no bucket name.
    options.bundles.m_BucketName.clear();
    return WithStore(options, [](BundleUploader& uploader) {
        std::ranges::for_each(uploader.BucketNames(), Print);
        return "";
    });
}

std::string ListVersions(ReleaseOptions& options) {
    return WithStore(options, [](BundleUploader& uploader) {
        for (const BaseBucketVersionData& entry : uploader.BucketVersions())
            Print(std::to_string(entry.VERSION));
        return "";
    });
}

std::string UploadVersion(ReleaseOptions& options) {
    return WithStore(options, [version = options.bundles.m_UploadVersion](BundleUploader& uploader) -> std::string {
        if (!uploader.BucketUploadBundle(ShowPercent()))
            return Format("Could not upload version {0}", version);
        Print(Format("Uploaded the {0} files of version {1}.", uploader.CurrentProgressCount(), version));
        return "";
    });
}

std::string RemoveVersions(ReleaseOptions& options) {
    return WithStore(options, [&](BundleUploader& uploader) -> std::string {
        // Marks first and removes last. Asked for 3 and 9 when the bucket holds 3 and 5, it marks
        // 3, does not find 9 and returns before BucketRemoveBundle runs.
        for (const int version : options.versionsToRemove) {
            const auto entry = std::ranges::find(uploader.BucketVersions(), version, &BaseBucketVersionData::VERSION);
            if (entry == uploader.BucketVersions().end())
                return Format("The bucket has no version {0}; nothing was removed", version);
            entry->CHECKED = true;
        }
        return uploader.BucketRemoveBundle() ? "" : "Could not remove every version";
    });
}

std::string LoadPlatforms(ReleaseOptions& options) {
    const Connection connection(options);
    PlatformVersionSetting setting;
    // The file is read before the server's document so that its URLs are kept; entries and version
    // numbers are then replaced. A file that exists but is refused ends the command, so it is not
    // overwritten. The error code keeps exists from throwing.
    if (std::error_code ignored; exists(options.platformFile, ignored) && !setting.ReadFrom(options.platformFile))
        return CannotUse(options);
    setting.Initialization();
    if (!setting.IsServerDataLoad())
        return "Could not load the version document from " + options.backend;
    if (!setting.SaveTo(options.platformFile))
        return CannotUse(options);
    Print("Wrote " + options.platformFile.string());
    return "";
}

std::string CheckPlatforms(ReleaseOptions& options) {
    // No Connection is made, because the check compares fields of the settings file with each
    // other.
    PlatformVersionSetting setting;
    if (!setting.ReadFrom(options.platformFile))
        return CannotUse(options);
    if (!PassesCheck(setting, options.platform))
        return "The version check failed";
    Print("The essential and the review version have their entries.");
    return "";
}

std::string UploadPlatforms(ReleaseOptions& options) {
    const Connection connection(options);
    PlatformVersionSetting setting;
    if (!setting.ReadFrom(options.platformFile))
        return CannotUse(options);
    // Both checks run before the condition below, so a failure of the first does not hide the
    // messages of the second.
    const bool hasEntries = PassesCheck(setting, options.platform);
    const bool hasBundles = HoldsBundleVersions(options, setting);
    if (!(hasEntries && hasBundles) && !options.isConfirmed && !AskToGoOn())
        return "The version check failed; nothing was uploaded";

    if (options.platform.empty())
        setting.UploadServerPlatform();
    else
        setting.UploadServerPlatform(options.platform, true);
    // For both platforms this means two uploads counted without an error, for a named one a single
    // upload.
    if (!setting.IsUploaded())
        return AdminFailure("upload the version document", options);
    Print("Uploaded the version document.");
    return "";
}

std::string CheckTables(ReleaseOptions& options) {
    const Connection connection(options);
    // Set in advance and cleared by the reply, so a request that brings no reply returns this
    // message.
    std::string failure = AdminFailure("check the tables", options);
    const ServerTableAsset& asset = options.tables;
    asset.m_ServerTableUploader.ReqCheckServerTable(asset.m_ServerVersion, [&](const std::string& reply) {
        Print(reply);
        failure.clear();
    });
    return failure;
}

std::string UploadTables(ReleaseOptions& options) {
    const Connection connection(options);
    const ServerTableAsset& asset = options.tables;
    const ServerTableUploader::Tables tables = asset.ReadTables();
    // An empty set is taken as a failed read and ends the command before any request is sent.
    if (tables.empty())
        return "Could not read the tables in " + asset.m_Directory.string();
    if (!asset.m_ServerTableUploader.ReqUploadServerTable(asset.m_ServerVersion, tables))
        return AdminFailure("upload the tables", options);
    for (const auto& [name, text] : tables)
        Print("Uploaded " + name);
    return "";
}

} // namespace Release
