/*
 * Turns the two source trees into one set of phrases, against which the checks look up what the
 * data refers to. Each asset adds its path, an ".asset" description adds its skins or sprites, and
 * a JSON file under "Scripts/" becomes a table whose rows add their keys. Things of the second
 * tree carry the prefix "built-in ", which keeps them apart from content of the same name.
 */
#include "packer/check/catalogue.h"

#include "base/record.h"

#include <algorithm>

namespace Packer {
namespace {

constexpr std::string_view kTableFolder = "Scripts/";
constexpr std::string_view kTableExtension = ".json";
constexpr std::string_view kSkeletonSuffix = "_SkeletonData.asset";

// Tells how the rows of one table become things: the value of the field takes the place of {0} in
// the pattern.
struct Key {
    std::string_view table;
    std::string_view field;
    std::string_view thing;
    // False where rows share a value by design, as the options of one choice group do.
    bool isUnique = true;
};

// The patterns must match the phrases that the rules of the row check look up, letter for letter.
constexpr Key kKeys[] = {
    {"STRING_SERVER", "INDEX", "text {0}"},
    {"built-in STRING_LOCAL", "INDEX", "built-in text {0}"},
    {"CHARACTER", "INDEX", "character {0}"},
    {"COSTUME", "INDEX", "costume {0}"},
    {"DIRECTION_SEQ", "INDEX", "episode {0}"},
    {"ITEM", "ITEM_CODE", "item {0}"},
    {"MISSION", "INDEX", "mission {0}"},
    {"RANDOMITEM", "INDEX", "RANDOMITEM row {0}"},
    {"SELECT", "GROUP_CODE", "choice group {0}", false},
    {"SELECT", "SELECT_INDEX", "choice {0}"},
    {"SELECTITEM", "INDEX", "SELECTITEM row {0}"},
    {"SHOP", "INDEX", "shop row {0}"},
    {"VALUE", "INDEX", "value {0}"},
};

} // namespace

// The first of the three keys that a row has becomes its label. Rows with a key are counted too,
// so a third row without one is "row 3" whatever stands before it.
void Table::ForEachRow(const std::function<void(const Json&, const std::string&)>& visit) const {
    int number = 0;
    ForEachChild(*rows, [&](const std::string&, const Json& row) {
        ++number;
        for (const char* key : {"INDEX", "SELECT_INDEX", "ITEM_CODE"}) {
            if (FindMember(row, key))
                return visit(row, Format("{0} {1}", key, MemberText(row, key)));
        }
        visit(row, Format("row {0}", number));
    });
}

Catalogue::Catalogue(const SourceTree& content, const SourceTree& resources) {
    AddTree(content, "");
    AddTree(resources, "built-in ");
    for (const Table& table : m_Tables)
        AddKeys(table);
}

const Table& Catalogue::TableNamed(std::string_view name) const {
    // It has an empty object for rows because ForEachRow dereferences them, and is static because
    // a reference to it is returned.
    static const Table kMissing{.rows = NewJsonObject()};
    const auto found = std::ranges::find(m_Tables, name, &Table::name);
    return found == m_Tables.end() ? kMissing : *found;
}

void Catalogue::AddTree(const SourceTree& tree, const std::string& prefix) {
    for (const auto& [path, asset] : tree.assets) {
        m_Things.insert(prefix + path);
        if (path.ends_with(".asset"))
            AddParts(asset, prefix);
        if (!path.starts_with(kTableFolder) || !path.ends_with(kTableExtension))
            continue;
        // "Scripts/Story/100.json" becomes "Story/100".
        const auto name = std::filesystem::path(path.substr(kTableFolder.size())).replace_extension();
        // A file that does not parse gives no table, though its path is already a thing.
        if (auto rows = ParseJson(asset.text))
            m_Tables.push_back({prefix + name.string(), asset.source, std::move(rows)});
    }
}

void Catalogue::AddParts(const Asset& asset, const std::string& prefix) {
    const auto description = ParseJson(asset.text);
    const auto addEach = [&](std::string_view member, std::string_view pattern, const std::string& owner) {
        if (const Json* parts = description ? FindMember(*description, member) : nullptr)
            ForEachChild(*parts, [&](const std::string& name, const Json&) {
                m_Things.insert(prefix + Format(pattern, name, owner));
            });
    };
    std::filesystem::path path = asset.path;
    // Skin 405 in "Char_2_SkeletonData.asset" becomes "skin 405 of Char_2", without the folder.
    // Sprites keep the folder of their atlas: "sprite 200 in Atlas/Item".
    if (const std::string name = path.filename(); name.ends_with(kSkeletonSuffix))
        addEach("skins", "skin {0} of {1}", name.substr(0, name.size() - kSkeletonSuffix.size()));
    else
        addEach("sprites", "sprite {0} in {1}", path.replace_extension());
}

void Catalogue::AddKeys(const Table& table) {
    for (const Key& key : kKeys) {
        if (key.table != table.name)
            continue;
        table.ForEachRow([&](const Json& row, const std::string&) {
            const std::string value = MemberText(row, key.field);
            // The insertion stands before the test of isUnique, so that keys which may repeat are
            // added as well.
            if (!m_Things.insert(Format(key.thing, value)).second && key.isUnique)
                m_RepeatedKeys.push_back({table.source, Format("{0} {1} is there twice", key.field, value)});
        });
    }
}

// A text comes back without its quotes and other values as JSON, so 7 and "7" both give "7".
std::string MemberText(const Json& node, std::string_view key) {
    const Json* member = FindMember(node, key);
    std::string text;
    return !member || ReadJson(*member, text) ? text : ToJsonText(*member);
}

// Takes one member off the path at each step and opens lists wherever they occur, also at the end.
// For "REWARD.ITEM_CODE" it visits the code of each reward, whether REWARD is an object or a list.
// A missing member ends the walk without a visit.
void ForEachAt(const Json& node, std::string_view path, const std::function<void(const Json&)>& visit) {
    if (IsJsonArray(node))
        return ForEachChild(node, [&](const std::string&, const Json& element) { ForEachAt(element, path, visit); });
    if (path.empty())
        return visit(node);
    const std::size_t dot = path.find('.');
    if (const Json* member = FindMember(node, path.substr(0, dot)))
        ForEachAt(*member, dot == std::string_view::npos ? "" : path.substr(dot + 1), visit);
}

} // namespace Packer
