#pragma once

#include "server/tables.h"

#include <filesystem>

namespace GameServer {

class Store;

/// The rules in `site/server.json`, which no table holds.
struct Settings {
    /// What a new player starts with.
    int LOBBY_CHAR = kPlayerCharacter;
    std::vector<ItemQty> STARTING_ITEMS;
    /// Mail that every player gets once, from its `STDT` on. Here `MAIL_ID` only tells one circular from another.
    std::vector<Mail> CIRCULARS;
    std::vector<ItemQty> PUZZLE_REWARD;
    /// The most gems that one offerwall report may claim.
    int MAX_OFFERWALL_REWARD = 0;
};
BOOST_DESCRIBE_STRUCT(Settings, (), (LOBBY_CHAR, STARTING_ITEMS, CIRCULARS, PUZZLE_REWARD, MAX_OFFERWALL_REWARD))

/// All that is the same for every player: the built content, overlaid with what the release tooling has uploaded.
class Catalog {
public:
    /// Throws when the site's settings cannot be read.
    Catalog(std::filesystem::path contentFolder, Store& store);

    [[nodiscard]] const Settings& GetSettings() const { return m_Settings; }
    /// By language, then by name.
    [[nodiscard]] Json Notices() const;

    /// The version document: a part for each platform.
    [[nodiscard]] Json Platforms() const;
    void SetPlatform(const std::string& platform, const Json& part);

    /// Read at first use. A version that the version document does not list gets the tables of the highest it does.
    [[nodiscard]] const Tables& GetTables(int serverVersion);
    [[nodiscard]] std::map<std::string, std::string> UploadedTables(int serverVersion) const;
    void SetTable(int serverVersion, const std::string& name, const std::string& text);

private:
    void LoadTables();
    [[nodiscard]] Tables ReadTables(int serverVersion, int bundleVersion) const;

    std::filesystem::path m_ContentFolder;
    Store& m_Store;
    std::shared_ptr<Json> m_Site;
    Settings m_Settings;
    /// By server version.
    std::map<int, Tables> m_Tables;
};

} // namespace GameServer
