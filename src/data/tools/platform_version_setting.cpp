/*
 * Moves the version document of two platforms between a settings file, memory and the server. A
 * Part binds one platform's fields by reference, so loading, checking and uploading run the same
 * code for both. UpdatePlatformData fills the fields from the server's JSON, ReadFrom from a file
 * that must match field for field, and PartToText turns them into the text to upload. Upload
 * results are gathered in counters that BeginUploads resets and IsUploaded compares.
 */
#include "data/tools/platform_version_setting.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"

#include <nlohmann/json.hpp>

namespace {

// Checks and uploads go in this order. PartOf must know each name here, because UpdatePlatformData
// and BundleVersionsToUpload dereference its result without a test.
constexpr std::array kPlatforms = {"AOS", "IOS"};
constexpr auto& kStates = PlatformVersionSetting::kARRAY_STATE;
constexpr std::string_view kNoSuchVersion =
    "당신이 셋팅한 \n {0} {1} : {2}\n에 맞는 프로젝트의 버전이 존재하지 않습니다. \n 그래도 진행하시겠습니까?";

/// One platform's fields of a `PlatformVersions`.
struct Part {
    std::string name;
    // These refer into the object given to PartOf: writing through a Part, even a const one,
    // changes that object, and a Part must not outlive it.
    std::vector<BaseVersionData>& entries;
    int& essentialVersion;
    int& reviewVersion;
    std::string& url;
};

std::optional<Part> PartOf(PlatformVersions& all, std::string_view platform) {
    const std::string name = ToUpper(platform);
    if (name == "AOS")
        return Part{name, all.m_ListOfAosVersionData, all.m_AosEssentialVersion, all.m_AosReviewVersion, all.m_AosURL};
    if (name == "IOS")
        return Part{name, all.m_ListOfIosVersionData, all.m_IosEssentialVersion, all.m_IosReviewVersion, all.m_IosURL};
    return std::nullopt;
}

/// The empty object when it is missing.
const Json& Child(const Json& node, std::string_view key) {
    static const Json kNothing = Json::object();
    const Json* child = FindMember(node, key);
    return child ? *child : kNothing;
}

// The platforms may sit under a PLATFORM member or directly at the top of the document. An absent
// platform reads as an empty object.
const Json& NodeOf(const Json& document, const Part& part) {
    const Json* platforms = FindMember(document, "PLATFORM");
    return Child(platforms ? *platforms : document, part.name);
}

// The index in kStates, so "Review" gives 1. Text that matches none exactly gives 0, as "Release"
// does.
int StateOf(std::string_view text) {
    const auto found = std::ranges::find(kStates, text);
    return found == kStates.end() ? 0 : static_cast<int>(found - kStates.begin());
}

// PartToText looks up STATE with at(), which throws when it is out of range, so ReadFrom refuses
// such a file beforehand.
bool HasKnownState(const BaseVersionData& entry) {
    return entry.STATE >= 0 && entry.STATE < std::ssize(kStates);
}

void ReadPart(const Json& node, const Part& part) {
    part.essentialVersion = MemberOr<int>(node, "ESSENTIAL_VERSION");
    part.reviewVersion = MemberOr<int>(node, "REVIEW_VERSION");
    // A URL already set, for instance by the settings file, wins over the server's, while the two
    // version numbers above are overwritten.
    if (part.url.empty())
        part.url = MemberOr<std::string>(node, "URL");

    const Json& versions = Child(node, "VERSION");
    Log::Info("Parse {0} Node : {1}", part.name, ToJsonText(versions));
    ForEachChild(versions, [&](const std::string& name, const Json& value) {
        BaseVersionData& entry = part.entries.emplace_back(FromJson<BaseVersionData>(value));
        entry.VERSION_NAME = name;
        entry.STATE = StateOf(MemberOr<std::string>(value, "STATE"));
    });
}

std::string PartToText(const Part& part, bool hasCheckServer) {
    Json node;
    if (hasCheckServer)
        node["CHECK_SERVER"] = {{"EDDT", 0}, {"FORMAT", "yy-dd HH:MM"}, {"STDT", 0}, {"TYPE", 0}};
    node["ESSENTIAL_VERSION"] = part.essentialVersion;
    node["REVIEW_VERSION"] = part.reviewVersion;
    node["URL"] = part.url;
    Json& versions = node["VERSION"] = Json::object();
    for (const BaseVersionData& entry : part.entries) {
        versions[entry.VERSION_NAME] = {{"BUNDLE_VERSION", entry.BUNDLE_VERSION},
                                        {"SERVER_VERSION", entry.SERVER_VERSION},
                                        {"STATE", kStates.at(static_cast<std::size_t>(entry.STATE))},
                                        {"VERSION_CODE", entry.VERSION_CODE}};
    }
    return ToJsonText(node);
}

/// False when the server could not be asked.
bool FillInUrl(const Part& part, const PlatformDataUploader& uploader) {
    // The callback writes through part.url into the setting itself, so a fetched URL is kept for
    // later uploads. A document that arrives counts as known even without a URL.
    bool isKnown = !part.url.empty();
    if (!isKnown) {
        uploader.ReqLoadServerPlatform([&](const Json* document) {
            isKnown = document != nullptr;
            if (document)
                part.url = MemberOr<std::string>(NodeOf(*document, part), "URL");
        });
    }
    return isKnown;
}

Json ToJson(const PlatformVersions& versions) {
    Json node;
    WriteJson(node, versions);
    return node;
}

/// Empty when `versions` is just what `file` says.
std::string FaultOf(const Json& file, const PlatformVersions& versions) {
    // The diff is the patch from the file to what was read from it: a missing member shows as an
    // addition, an unknown one as a removal, a converted value as a replacement. The first path
    // goes into the message.
    if (const Json changes = Json::diff(file, ToJson(versions)); !changes.empty())
        return MemberOr<std::string>(changes.front(), "path") + " is missing, unknown or of the wrong type";
    if (!std::ranges::all_of(versions.m_ListOfAosVersionData, HasKnownState) ||
        !std::ranges::all_of(versions.m_ListOfIosVersionData, HasKnownState))
        return "a STATE is not 0 (release), 1 (review) or 2 (test)";
    return "";
}

} // namespace

// The fields are assigned only when no fault is found, so a refused file leaves them as they were.
// Load flags and upload counts are not touched.
bool PlatformVersionSetting::ReadFrom(const std::filesystem::path& file) {
    const auto node = ParseJson(ReadFile(file).value_or(""));
    PlatformVersions versions;
    const std::string fault =
        node && ReadJson(*node, versions) ? FaultOf(*node, versions) : "missing, or no JSON object";
    if (fault.empty())
        static_cast<PlatformVersions&>(*this) = std::move(versions);
    else
        Log::Warning("{0}: {1}", file.string(), fault);
    return fault.empty();
}

bool PlatformVersionSetting::SaveTo(const std::filesystem::path& file) const {
    return WriteFile(std::filesystem::absolute(file), ToJson(*this).dump(2) + "\n");
}

// The flag is set before the load and stays set if that fails, so another try needs ResetBool or a
// direct UpdatePlatformData.
void PlatformVersionSetting::Initialization() {
    if (!std::exchange(m_IsInit, true))
        UpdatePlatformData();
}

void PlatformVersionSetting::UpdatePlatformData() {
    m_IsServerDataLoad = false;
    m_PlatformDataUploader.ReqLoadServerPlatform([this](const Json* document) {
        // ReadPart appends, so without this a second load would double the entries. After a
        // failure the lists stay empty.
        ResetList();
        if (!document)
            return Log::Error("Error:: Platform Version Setting Load Failed");
        for (const char* platform : kPlatforms) {
            const Part part = *PartOf(*this, platform);
            ReadPart(NodeOf(*document, part), part);
        }
        m_IsServerDataLoad = true;
    });
}

// Stops at the first platform that fails, because checking the next one would clear its message.
bool PlatformVersionSetting::CheckValidVersion(std::string& error) {
    return std::ranges::all_of(kPlatforms, [&](const char* platform) { return CheckValidVersion(platform, error); });
}

bool PlatformVersionSetting::CheckValidVersion(std::string_view platform, std::string& errorMessage) {
    errorMessage.clear();
    const auto part = PartOf(*this, platform);
    // With entries 11 and 13 and an essential version of 12, the count is 0 and the message names
    // 12. The && below then skips the review version, so one message is given at a time.
    const auto hasEntry = [&](const char* field, int version) {
        if (std::ranges::count(part->entries, version, &BaseVersionData::VERSION_CODE) == 0)
            errorMessage = Format(kNoSuchVersion, part->name, field, version);
        return errorMessage.empty();
    };
    return part && hasEntry("ESSENTIAL_VERSION", part->essentialVersion) &&
           hasEntry("REVIEW_VERSION", part->reviewVersion);
}

// If AOS 0_9_0 and AOS 1_0_0 both have bundle version 7, key 7 holds both names. The inner map is
// new for each platform, since both may have a build of the same name.
std::map<int, std::string> PlatformVersionSetting::BundleVersionsToUpload(std::string_view platform) {
    std::map<int, std::string> builds;
    for (const char* name : kPlatforms) {
        if (!platform.empty() && ToUpper(platform) != name)
            continue;
        // Of two entries with one name, the later is uploaded.
        std::map<std::string, int> uploaded;
        for (const BaseVersionData& entry : PartOf(*this, name)->entries)
            uploaded[entry.VERSION_NAME] = entry.BUNDLE_VERSION;
        for (const auto& [build, version] : uploaded) {
            std::string& names = builds[version];
            names += Format("{0}{1} {2}", names.empty() ? "" : ", ", name, build);
        }
    }
    return builds;
}

// The total is set once for the run; passing false below keeps the second platform from resetting
// what the first has counted.
void PlatformVersionSetting::UploadServerPlatform() {
    BeginUploads(std::ssize(kPlatforms));
    for (const char* platform : kPlatforms)
        UploadServerPlatform(platform, false);
}

// An unknown platform returns without being counted, so after BeginUploads(1) the count stays at 0
// of 1 and IsUploaded is false.
void PlatformVersionSetting::UploadServerPlatform(std::string_view platform, bool isInit) {
    if (isInit)
        BeginUploads(1);
    const auto part = PartOf(*this, platform);
    if (!part)
        return;
    const auto onEnd = [this](bool isError) {
        ++m_CurrentUploadCount;
        m_IsUploadError |= isError;
    };
    // Without an answer about the URL, an empty one would be uploaded. The platform still counts
    // as ended, with an error.
    if (!FillInUrl(*part, m_PlatformDataUploader))
        return onEnd(true);

    const std::string data = PartToText(*part, m_IsAddedCheckServerNode);
    Log::Info("Upload Json : {0}", data);
    m_PlatformDataUploader.ReqUploadServerPlatform(part->name, data, onEnd);
}

void PlatformVersionSetting::BeginUploads(int count) {
    m_TotalUploadCount = count;
    m_CurrentUploadCount = 0;
    m_IsUploadError = false;
}

void PlatformVersionSetting::ResetBool() {
    m_IsInit = m_IsServerDataLoad = false;
}

void PlatformVersionSetting::ResetList() {
    m_ListOfAosVersionData.clear();
    m_ListOfIosVersionData.clear();
}
