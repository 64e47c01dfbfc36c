#include "data/tools/bundle_uploader.h"

#include "base/text.h"

#include <algorithm>
#include <set>

namespace Quillmoor {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPlatformFolder = "AOS/";
constexpr const char* kBundleList = "BundleData.json";

struct PackedFile {
    fs::path path;
    double size = 0;
};

std::string FolderOf(int version) {
    return Format("{0}{1}/", kPlatformFolder, version);
}

std::optional<int> VersionOf(std::string_view key) {
    if (!key.starts_with(kPlatformFolder))
        return std::nullopt;
    key.remove_prefix(kPlatformFolder.size());
    return ParseInt(key.substr(0, key.find('/')));
}

bool IsBundleList(const PackedFile& file) {
    return file.path.filename() == kBundleList;
}

/// In the order of their upload. Empty when the folder cannot be read to its end.
std::vector<PackedFile> FilesUnder(const fs::path& folder) {
    std::vector<PackedFile> files;
    try {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && !entry.path().string().ends_with(".meta"))
                files.push_back({entry.path(), static_cast<double>(entry.file_size())});
        }
    } catch (const fs::filesystem_error&) {
        return {};
    }
    std::ranges::sort(files, {}, [](const PackedFile& file) { return std::pair(IsBundleList(file), file.path); });
    return files;
}

bool Succeeded(const std::string& error) {
    if (!error.empty())
        Log::Warning("Error : {0}", error);
    return error.empty();
}

/// The first few keys, and how many more there are.
std::string Sample(const std::vector<std::string>& keys) {
    constexpr std::size_t kShown = 5;
    std::string text;
    for (std::size_t i = 0; i < std::min(keys.size(), kShown); ++i)
        text += (i == 0 ? "" : ", ") + keys[i];
    return keys.size() > kShown ? Format("{0} and {1} more", text, keys.size() - kShown) : text;
}

} // namespace

BundleUploader::BundleUploader(AssetBundleSetting& setting, StorageAccess access)
    : m_Setting(setting), m_Client(std::move(access)) {}

bool BundleUploader::Initialization() {
    if (std::exchange(m_IsInit, true))
        return m_IsBucketDataLoad;
    StorageClient::Listing buckets = m_Client.ListBuckets();
    if (!Succeeded(buckets.error))
        return false;
    m_ListBucketName = std::move(buckets.names);
    m_IsBucketDataLoad = true;
    return m_Setting.m_BucketName.empty() || LoadBucketObject();
}

bool BundleUploader::LoadBucketObject() {
    m_ListBucketVersionData.clear();
    if (!HasBucketName())
        return Succeeded("The store has no bucket " + m_Setting.m_BucketName);
    const StorageClient::Listing objects = m_Client.ListObjects(m_Setting.m_BucketName);

    std::set<int> versions;
    for (const std::string& key : objects.names) {
        if (const auto version = VersionOf(key))
            versions.insert(*version);
    }
    for (const int version : versions)
        m_ListBucketVersionData.emplace_back(version);
    return Succeeded(objects.error);
}

bool BundleUploader::BucketUploadBundle(const Progress& onProgress) {
    m_TargetProgressCount = m_CurrentProgressCount = 0;
    const fs::path folder = fs::path(m_Setting.m_OutPutPath) / FolderOf(m_Setting.m_UploadVersion);
    const std::vector<PackedFile> files = FilesUnder(folder);
    if (files.empty() || !IsBundleList(files.back()))
        return Succeeded(Format("There is no {0} in {1}", kBundleList, folder.string()));

    double total = 0;
    for (const PackedFile& file : files)
        total += file.size;

    double done = 0;
    bool isWhole = true;
    for (const PackedFile& file : files) {
        if (IsBundleList(file) && !isWhole)
            break;
        const auto report = [&](float share) { onProgress((done + share * file.size) / std::max(total, 1.0)); };
        isWhole &= UploadFile(file.path, report);
        report(1);
        done += file.size;
    }
    return isWhole;
}

bool BundleUploader::UploadFile(const fs::path& file, const std::function<void(float)>& onProgress) {
    ++m_TargetProgressCount;
    const std::string key = FolderOf(m_Setting.m_UploadVersion) + file.filename().string();
    const bool isUploaded = Succeeded(m_Client.PutObject(m_Setting.m_BucketName, key, file, onProgress));
    ++m_CurrentProgressCount;
    if (isUploaded)
        Log::Info("업로드 성공 : {0}", file.string());
    else
        Log::Warning("업로드 실패 : {0}", file.string());
    return isUploaded;
}

bool BundleUploader::BucketRemoveBundle() {
    m_TargetProgressCount = m_CurrentProgressCount = 0;
    bool isAllRemoved = true;
    for (const BaseBucketVersionData& entry : m_ListBucketVersionData) {
        if (!entry.CHECKED)
            continue;
        ++m_TargetProgressCount;
        isAllRemoved &= RemoveVersion(entry.VERSION);
        ++m_CurrentProgressCount;
    }
    return isAllRemoved;
}

/// What is left decides: a store may fail a bulk delete that it has carried out, as one does that trips over its own
/// clean-up of the emptied folder, and it may keep keys of one that it answers well.
bool BundleUploader::RemoveVersion(int version) {
    const std::string prefix = FolderOf(version);
    const std::string& bucket = m_Setting.m_BucketName;
    const StorageClient::Listing objects = m_Client.ListObjects(bucket, prefix);
    if (!Succeeded(objects.error))
        return false;
    const std::string failure = m_Client.DeleteObjects(bucket, objects.names);
    const StorageClient::Listing left = m_Client.ListObjects(bucket, prefix);
    const bool isGone = left.error.empty() && left.names.empty();
    if (!failure.empty())
        Log::Warning(isGone ? "{0}, yet nothing is left under {1}" : "Error : {0}", failure, prefix);
    if (!isGone)
        return Succeeded(left.error.empty() ? Format("Left under {0}: {1}", prefix, Sample(left.names)) : left.error);
    Log::Info("삭제 완료 : {0}", prefix);
    return true;
}

bool BundleUploader::HasWholeVersion(int version) const {
    const std::string key = FolderOf(version) + kBundleList;
    const StorageClient::Listing found = m_Client.ListObjects(m_Setting.m_BucketName, key);
    return Succeeded(found.error) && std::ranges::count(found.names, key) > 0;
}

bool BundleUploader::HasBucketName() const {
    return std::ranges::count(m_ListBucketName, m_Setting.m_BucketName) > 0;
}

void BundleUploader::ResetBool() {
    m_IsInit = m_IsBucketDataLoad = false;
}

void BundleUploader::ResetBucketData() {
    m_ListBucketVersionData.clear();
    m_Setting.m_UploadVersion = 0;
}

} // namespace Quillmoor
