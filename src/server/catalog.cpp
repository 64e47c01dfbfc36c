/*
 * Combines the content folder with the uploads kept in the store. The site description is read
 * once, at construction, while the tables are loaded by the first GetTables and cached per server
 * version. SetPlatform and SetTable save to the store and then empty that cache, so the next
 * GetTables rebuilds all versions from the platform list.
 */
#include "server/catalog.h"

#include "base/bundle_file.h"
#include "base/files.h"
#include "base/log.h"
#include "server/storage/store.h"

#include <nlohmann/json.hpp>

namespace GameServer {

namespace {

constexpr const char* kPlatformShelf = "platforms";
constexpr const char* kGamePlatform = "AOS";
constexpr const char* kTableBundle = "scripts";

std::string TableShelf(int serverVersion) {
    return Format("tables/{0}", serverVersion);
}

/// A release may live only in a bucket; then the newest version built here stands in for it.
std::unique_ptr<BundleFile> OpenTableBundle(const std::filesystem::path& versions, int wanted) {
    if (auto bundle = BundleFile::Open(versions / std::to_string(wanted) / kTableBundle))
        return bundle;
    // Names are compared as numbers, and one that is not a number counts as 0: of "9", "10" and
    // "tmp", 10 wins.
    int newest = 0;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(versions, ignored))
        newest = std::max(newest, ParseInt(entry.path().filename().string()).value_or(0));
    return BundleFile::Open(versions / std::to_string(newest) / kTableBundle);
}

} // namespace

Catalog::Catalog(std::filesystem::path contentFolder, Store& store)
    : m_ContentFolder(std::move(contentFolder)), m_Store(store) {
    const auto path = m_ContentFolder / "site" / "server.json";
    m_Site = ParseJson(ReadFile(path).value_or(""));
    // Past this check m_Site is set, which Notices and Platforms rely on.
    if (!m_Site || !ReadJson(*m_Site, m_Settings))
        throw std::runtime_error(path.string() + " is missing or damaged");
}

Json Catalog::Notices() const {
    return m_Site->value("NOTICE", Json::object());
}

Json Catalog::Platforms() const {
    Json platforms = m_Site->value("PLATFORM", Json::object());
    // An upload replaces the platform's whole entry; the two are not merged.
    for (const auto& [platform, text] : m_Store.Uploads(kPlatformShelf))
        platforms[platform] = Json::parse(text);
    return platforms;
}

void Catalog::SetPlatform(const std::string& platform, const Json& part) {
    m_Store.SaveUpload(kPlatformShelf, platform, ToJsonText(part));
    // The platform's version list decides which tables are loaded, so they are outdated too.
    m_Tables.clear();
}

const Tables& Catalog::GetTables(int serverVersion) {
    if (m_Tables.empty())
        LoadTables();
    const auto found = m_Tables.find(serverVersion);
    // An unknown version gets the tables of the highest one. The reference holds until SetPlatform
    // or SetTable clears the map.
    return found != m_Tables.end() ? found->second : m_Tables.rbegin()->second;
}

std::map<std::string, std::string> Catalog::UploadedTables(int serverVersion) const {
    return m_Store.Uploads(TableShelf(serverVersion));
}

void Catalog::SetTable(int serverVersion, const std::string& name, const std::string& text) {
    m_Store.SaveUpload(TableShelf(serverVersion), name, text);
    m_Tables.clear();
}

void Catalog::LoadTables() {
    std::map<int, int> bundleVersions;
    // This is a copy that may be changed, because indexing adds a missing key as null, and the
    // loop then has no entries to visit.
    Json platforms = Platforms();
    for (const Json& entry : platforms[kGamePlatform]["VERSION"]) {
        // Several releases may share a server version, and the highest bundle counts: server and
        // bundle pairs 3/10, 3/12 and 4/11 give 3 to 12 and 4 to 11.
        int& bundleVersion = bundleVersions[MemberOr<int>(entry, "SERVER_VERSION")];
        bundleVersion = std::max(bundleVersion, MemberOr<int>(entry, "BUNDLE_VERSION"));
    }
    // GetTables needs at least one entry to fall back on.
    if (bundleVersions.empty())
        bundleVersions[0] = 0;

    // Filled on the side, so a throw from ReadTables leaves m_Tables empty and the next call loads
    // again.
    std::map<int, Tables> loaded;
    for (const auto& [serverVersion, bundleVersion] : bundleVersions)
        loaded[serverVersion] = ReadTables(serverVersion, bundleVersion);
    m_Tables = std::move(loaded);
}

Tables Catalog::ReadTables(int serverVersion, int bundleVersion) const {
    const auto bundle = OpenTableBundle(m_ContentFolder / kGamePlatform, bundleVersion);
    if (!bundle)
        throw std::runtime_error("no packed tables under " + m_ContentFolder.string());
    const auto uploaded = UploadedTables(serverVersion);

    Tables tables;
    ForEachField<Tables>([&](const char* name, auto table) {
        // An uploaded table wins over the packed one of the same name.
        const auto text =
            uploaded.contains(name) ? uploaded.at(name) : bundle->Read(Format("Assets/Scripts/{0}.json", name));
        // A table that is missing or cannot be read costs a warning, and the others still load.
        const auto rows = ParseJson(text.value_or(""));
        if (!rows || !ReadJson(*rows, tables.*table))
            Log::Warning("The server has no table {0}", name);
    });
    return tables;
}

} // namespace GameServer
