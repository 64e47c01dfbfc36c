/*
 * Provides a complete small game for the server tests and runs a server on it. The tables are
 * packed into one archive, whose hash goes into a manifest, whose own hash goes into the bundle
 * description, so the files have to be built in that order. `SmallGameServer` writes this content
 * once and can then be restarted on the same folders, with a clock that the test controls.
 */
#include "support/backend/small_game.h"

#include "base/files.h"
#include "base/format.h"
#include "base/hash.h"
#include "packer/zip_writer.h"

namespace {

/// The second circular runs from one day after the start to two days after it.
constexpr const char* kSite = R"({
    "PLATFORM": {"AOS": {"ESSENTIAL_VERSION": 6, "REVIEW_VERSION": 5, "URL": "/other/store.html", "VERSION": {
        "1_0": {"BUNDLE_VERSION": 1, "SERVER_VERSION": 1, "STATE": "Release", "VERSION_CODE": 6}}}},
    "NOTICE": {"English": {"hello": {"IMAGE_PATH": "/notices/hello.png", "AOS_URL": "https://example.org/"}}},
    "LOBBY_CHAR": 2,
    "STARTING_ITEMS": [{"ITEM_CODE": 200, "QTY": 100}, {"ITEM_CODE": 201, "QTY": 1}, {"ITEM_CODE": 211, "QTY": 2}],
    "PUZZLE_REWARD": [{"ITEM_CODE": 200, "QTY": 77}],
    "MAX_OFFERWALL_REWARD": 100000,
    "CIRCULARS": [
        {"MAIL_ID": 1, "REWARD": [{"ITEM_CODE": 201, "QTY": 2}, {"ITEM_CODE": 850, "QTY": 2}],
         "LOCALIZATION": [{"LANGUAGE": "English", "TITLE": "Welcome", "MESSAGE": "Hello"}]},
        {"MAIL_ID": 2, "STDT": 1728129600000, "EDDT": 1728216000000, "REWARD": [{"ITEM_CODE": 200, "QTY": 1}]}]})";

} // namespace

// The tables refer to each other by number, so a change in one often needs a change in another.
// Shop entry 321, for example, gives item 860, which is listed in ITEM and has its contents in
// RANDOMITEM under the same number. The scenes in DIRECTION_SEQ form a ring from 0 through 1, 11,
// 21 and 30 back to 0, with two entries each for the steps from 11 and from 30. Removing the only
// entry of a step would break that ring.
const std::map<std::string, std::string>& SmallGameTables() {
    static const std::map<std::string, std::string> tables = {
        {"VALUE", R"([
            {"INDEX":30000,"VALUE":5}, {"INDEX":30001,"VALUE":30}, {"INDEX":30002,"VALUE":2},
            {"INDEX":30005,"VALUE":600}, {"INDEX":30006,"VALUE":3}, {"INDEX":30007,"VALUE":60},
            {"INDEX":30008,"VALUE":100}, {"INDEX":30009,"VALUE":30}, {"INDEX":30010,"VALUE":7}, {"INDEX":30011,"VALUE":200},
            {"INDEX":30013,"VALUE":4}, {"INDEX":30014,"VALUE":6}, {"INDEX":30020,"VALUE":9},
            {"INDEX":30021,"VALUE":100}, {"INDEX":30022,"VALUE":3600},
            {"INDEX":30027,"VALUE":20}, {"INDEX":30039,"VALUE":40}, {"INDEX":30030,"VALUE":2}, {"INDEX":30031,"VALUE":11}])"},
        {"ITEM", R"([
            {"ITEM_CODE":200,"ITEM_TYPE":1}, {"ITEM_CODE":201,"ITEM_TYPE":1}, {"ITEM_CODE":211,"ITEM_TYPE":1},
            {"ITEM_CODE":401,"ITEM_TYPE":4}, {"ITEM_CODE":600,"ITEM_TYPE":3},
            {"ITEM_CODE":500,"ITEM_TYPE":2,"CHAR_CODE":1,"FAVOR":5}, {"ITEM_CODE":503,"ITEM_TYPE":2,"CHAR_CODE":2,"FAVOR":10},
            {"ITEM_CODE":700,"ITEM_TYPE":5}, {"ITEM_CODE":701,"ITEM_TYPE":5}, {"ITEM_CODE":800,"ITEM_TYPE":8},
            {"ITEM_CODE":850,"ITEM_TYPE":6}, {"ITEM_CODE":860,"ITEM_TYPE":7}])"},
        {"RANDOMITEM", R"([{"INDEX":860,"REWARD_LIST":[
            {"ITEM_CODE":500,"QTY":1,"PROB":9}, {"ITEM_CODE":600,"QTY":1,"PROB":0}, {"ITEM_CODE":503,"QTY":1,"PROB":1}]}])"},
        {"SELECTITEM", R"([{"INDEX":850,"SELECT_QTY":1,"REWARD_LIST":[
            {"ITEM_CODE":500,"QTY":1,"TYPE":2}, {"ITEM_CODE":503,"QTY":2,"TYPE":2}, {"ITEM_CODE":3,"QTY":4,"TYPE":1}]}])"},
        {"SHOP", R"([
            {"INDEX":316,"ACTIVE":true,"TAB":2,"SORT_ORDER":2,"PAYMENT":{"ITEM_CODE":200,"QTY":60},"REWARD":[{"ITEM_CODE":211,"QTY":2}]},
            {"INDEX":325,"ACTIVE":true,"TAB":2,"SORT_ORDER":1,"PAYMENT":{"ITEM_CODE":200,"QTY":1},"REWARD":[{"ITEM_CODE":201,"QTY":1}]},
            {"INDEX":310,"ACTIVE":true,"MAX_PURCHASE":1,"REWARD":[{"ITEM_CODE":202,"QTY":1}]},
            {"INDEX":312,"ACTIVE":true,"REWARD":[{"ITEM_CODE":200,"QTY":430}]},
            {"INDEX":313,"TAB":2,"TYPE":1,"PAYMENT":{"ITEM_CODE":200,"QTY":1}},
            {"INDEX":320,"ACTIVE":true,"TAB":1,"TYPE":1,"DAILY_MAX_PURCHASE":1,"PAYMENT":{"ITEM_CODE":200,"QTY":2},
             "REWARD":[{"ITEM_CODE":700,"QTY":2},{"ITEM_CODE":701,"QTY":2}]},
            {"INDEX":321,"ACTIVE":true,"PAYMENT":{"ITEM_CODE":200,"QTY":1},"REWARD":[{"ITEM_CODE":860,"QTY":1000}]},
            {"INDEX":322,"ACTIVE":true,"TYPE":1,"PAYMENT":{"ITEM_CODE":200,"QTY":1},"REWARD":[{"ITEM_CODE":201,"QTY":1}]},
            {"INDEX":401,"ACTIVE":true,"TYPE":4,"PAYMENT":{"ITEM_CODE":200,"QTY":20},"REWARD":[{"ITEM_CODE":401,"QTY":1}]},
            {"INDEX":600,"ACTIVE":true,"TYPE":3,"PAYMENT":{"ITEM_CODE":200,"QTY":5}}])"},
        {"DIRECTION_SEQ", R"([
            {"INDEX":100,"TYPE":0,"SCENE_NUMBER":{"CURRENT":0,"NEXT":1},"REWARD":[{"ITEM_CODE":800,"QTY":1},{"ITEM_CODE":503,"QTY":1}]},
            {"INDEX":101,"TYPE":1,"SCENE_NUMBER":{"CURRENT":1,"NEXT":11}},
            {"INDEX":103,"TYPE":2,"SCENE_NUMBER":{"CURRENT":11,"NEXT":21},"IF":[{"NEED_TYPE":2,"NEED_INDEX":401,"NEED_QTY":1}]},
            {"INDEX":104,"TYPE":2,"SCENE_NUMBER":{"CURRENT":11,"NEXT":21}},
            {"INDEX":106,"TYPE":5,"SCENE_NUMBER":{"CURRENT":21,"NEXT":30},"PAY":{"NEED_INDEX":211,"NEED_QTY":2},"IF":[{"NEED_TYPE":4,"NEED_INDEX":2}]},
            {"INDEX":120,"TYPE":4,"SCENE_NUMBER":{"CURRENT":30,"NEXT":0},"REWARD":[{"ITEM_CODE":200,"QTY":50}]},
            {"INDEX":121,"TYPE":4,"SCENE_NUMBER":{"CURRENT":30,"NEXT":0},"IF":[{"NEED_TYPE":1,"NEED_INDEX":2,"NEED_QTY":15}]},
            {"INDEX":130,"TYPE":3,"SCENE_NUMBER":{"CURRENT":99,"NEXT":99},"PAY":{"NEED_INDEX":503,"NEED_QTY":1}},
            {"INDEX":140,"TYPE":6,"SCENE_NUMBER":{"CURRENT":99,"NEXT":99},"PAY":{"NEED_INDEX":200,"NEED_QTY":8},
             "IF":[{"NEED_TYPE":3,"NEED_INDEX":100},{"NEED_TYPE":1,"NEED_INDEX":2,"NEED_QTY":10}]}])"},
        {"SELECT", R"([
            {"GROUP_CODE":1,"SELECT_INDEX":11,"REWARD":[{"TYPE":1,"ITEM_CODE":2,"QTY":5},{"TYPE":2,"ITEM_CODE":500,"QTY":1}]},
            {"GROUP_CODE":1,"SELECT_INDEX":12,"PAY":{"NEED_INDEX":200,"NEED_QTY":10},"REWARD":[{"TYPE":1,"ITEM_CODE":2,"QTY":9}]},
            {"GROUP_CODE":2,"SELECT_INDEX":21,"PAY":{"NEED_INDEX":600,"NEED_QTY":1},"REWARD":[{"TYPE":1,"ITEM_CODE":3,"QTY":2}]}])"},
        {"CHARACTER",
         R"([{"INDEX":1}, {"INDEX":2,"MAX_FAVOR":100,"UNLOCK":100,"REPLAY":[{"IMAGE_NAME":"ending_2","DIRECTION_INDEX":121}]},
            {"INDEX":3,"UNLOCK":101}, {"INDEX":5}])"},
        {"COSTUME", R"([{"INDEX":400,"CHAR_CODE":1}, {"INDEX":401,"CHAR_CODE":1}, {"INDEX":405,"CHAR_CODE":2}])"},
        {"MISSION", R"([{"INDEX":1,"REWARD":[{"ITEM_CODE":201,"QTY":3,"PROB":1}]},
            {"INDEX":2,"REWARD":[{"ITEM_CODE":201,"QTY":3,"PROB":1}]}])"},
        {"ATTENDANCE",
         R"([{"INDEX":1,"REWARD":[{"ITEM_CODE":200,"QTY":30}]}, {"INDEX":2,"REWARD":[{"ITEM_CODE":200,"QTY":10}]}])"},
        {"TUTORIAL", "[]"},
        {"CURRENCYSALE", "[]"},
        {"CUTSCENE", "[]"},
    };
    // The map is built on the first call and lives until the program ends, so callers may keep the
    // reference.
    return tables;
}

void WriteSmallGame(const std::filesystem::path& folder) {
    std::vector<Packer::ZipEntry> entries;
    // The key becomes the file name, so a table added to the map is packed without further
    // changes. A `std::map` runs in key order, which puts ATTENDANCE first and VALUE last on every
    // run.
    for (const auto& [name, text] : SmallGameTables())
        entries.push_back({"Assets/Scripts/" + name + ".json", text});
    // Kept in a variable because the same bytes are hashed, measured and written. Packing again
    // for one of these uses could give a hash that does not belong to the file.
    const std::string scripts = Packer::MakeZip(entries);
    // `Format` fills only the numbered places, so the other braces of the JSON can stand as they
    // are.
    const std::string manifest = Packer::MakeZip(
        {{"manifest.json", Format(R"({"bundles":[{"name":"scripts","hash":"{0}"}]})", Hash128::Of(scripts).ToText())}});
    // The file has the bundle's name from the manifest and no extension. The folder above it
    // follows the platform and the version number 1 in `kSite`.
    WriteFile(folder / "AOS/1/scripts", scripts);
    WriteFile(folder / "AOS/1/AOS", manifest);
    // There is a single bundle, so {1} serves both as its size and as the total. It is the size of
    // the packed archive, not of the tables, and the manifest is not counted in it.
    WriteFile(folder / "AOS/1/BundleData.json",
              Format(R"({"MANIFEST_NAME":"AOS","HASH":"{0}","TOTAL_SIZE":{1},"BUNDLE_SIZE":{"scripts":{1}}})",
                     Hash128::Of(manifest).ToText(), scripts.size()));
    WriteFile(folder / "site/server.json", kSite);
}

// The content has to be on disk before the first start, since the server is pointed at that
// folder.
SmallGameServer::SmallGameServer(const std::string& adminKey) {
    WriteSmallGame(folder / "content");
    Restart(adminKey);
}

void SmallGameServer::Restart(const std::string& adminKey) {
    // The old server has to be gone before the new one opens the same data folder. Assigning
    // directly would start the new one first, and both would exist for a moment.
    m_Server.reset();
    // The data folder is not cleared, so the new server meets whatever the last one stored there.
    // The clock reads `now` at each call, which lets a test move time while the server runs. It
    // captures `this`, so this object must stay where it is and outlive the server. The seed is
    // the same at each start, and the key is not remembered from the previous one but has to be
    // passed again.
    m_Server = GameServer::Server::Start({.dataFolder = folder / "data",
                                          .contentFolder = folder / "content",
                                          .clock = [this] { return now.load(); },
                                          .seed = 1,
                                          .adminKey = adminKey});
}
