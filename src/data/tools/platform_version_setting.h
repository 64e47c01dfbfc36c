#pragma once

#include "data/records/version_data.h"
#include "data/tools/data_uploaders.h"

#include <array>
#include <map>

/// What a developer edits of the server's version document: the contents of the settings file.
struct PlatformVersions {
    std::vector<BaseVersionData> m_ListOfAosVersionData;
    std::vector<BaseVersionData> m_ListOfIosVersionData;
    int m_AosEssentialVersion = 0;
    int m_IosEssentialVersion = 0;
    int m_AosReviewVersion = 0;
    int m_IosReviewVersion = 0;
    /// While one is empty, the server's is taken.
    std::string m_AosURL;
    std::string m_IosURL;
    bool m_IsAddedCheckServerNode = true;
};
BOOST_DESCRIBE_STRUCT(PlatformVersions, (),
                      (m_ListOfAosVersionData, m_ListOfIosVersionData, m_AosEssentialVersion, m_IosEssentialVersion,
                       m_AosReviewVersion, m_IosReviewVersion, m_AosURL, m_IosURL, m_IsAddedCheckServerNode))

/// Loads, checks and uploads the version document, through the current `BaseDataUploader`. A platform is "AOS" or
/// "IOS", in any case.
class PlatformVersionSetting : public PlatformVersions, private Ambient<PlatformVersionSetting> {
public:
    /// By `BaseVersionData::STATE`.
    static constexpr std::array<std::string_view, 3> kARRAY_STATE = {"Release", "Review", "Test"};

    /// Null while there is none.
    [[nodiscard]] static PlatformVersionSetting* Instance() { return Exists() ? &Current() : nullptr; }

    /// False, with a warning, unless the file has every field and nothing else: a slip must not be uploaded as a 0.
    [[nodiscard]] bool ReadFrom(const std::filesystem::path& file);
    [[nodiscard]] bool SaveTo(const std::filesystem::path& file) const;

    /// Loads the document: once, until `ResetBool`.
    void Initialization();
    void UpdatePlatformData();

    /// Whether the essential and the review version each have an entry. If not, the message asks whether to go on.
    [[nodiscard]] bool CheckValidVersion(std::string& error);
    [[nodiscard]] bool CheckValidVersion(std::string_view platform, std::string& errorMessage);

    /// The builds that an upload names for each bundle version, as "AOS 0_9_0, AOS 1_0_0": of one platform, or of both
    /// for "".
    [[nodiscard]] std::map<int, std::string> BundleVersionsToUpload(std::string_view platform);

    void UploadServerPlatform();
    /// With `isInit` this upload is a run of its own, and the counts start again.
    void UploadServerPlatform(std::string_view platform, bool isInit);
    void ShowUploadResult() const {}

    void ResetBool();
    void ResetList();

    [[nodiscard]] bool IsInit() const { return m_IsInit; }
    [[nodiscard]] bool IsServerDataLoad() const { return m_IsServerDataLoad; }
    /// Whether every upload of the last run has arrived.
    [[nodiscard]] bool IsUploaded() const { return !m_IsUploadError && m_CurrentUploadCount == m_TotalUploadCount; }
    [[nodiscard]] int AOSEssentialVersion() const { return m_AosEssentialVersion; }
    [[nodiscard]] int iOSEssentialVersion() const { return m_IosEssentialVersion; }
    [[nodiscard]] int AOSReviewVersion() const { return m_AosReviewVersion; }
    [[nodiscard]] int iOSReviewVersion() const { return m_IosReviewVersion; }

private:
    friend Ambient<PlatformVersionSetting>;

    void BeginUploads(int count);

    PlatformDataUploader m_PlatformDataUploader;
    bool m_IsInit = false;
    bool m_IsServerDataLoad = false;
    bool m_IsUploadError = false;
    int m_TotalUploadCount = 0;
    int m_CurrentUploadCount = 0;
};
