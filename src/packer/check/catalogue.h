#pragma once

#include "base/json.h"
#include "packer/source_tree.h"

#include <set>

namespace Packer {

/// The rows of one JSON source: a game table, a text table or an episode's script.
struct Table {
    /// Its path under "Scripts/", without the extension. A built-in table's name starts with "built-in ".
    std::string name;
    std::filesystem::path source;
    std::shared_ptr<const Json> rows;

    /// Visits each row with the words by which an author finds it: "INDEX 7", or "row 3".
    void ForEachRow(const std::function<void(const Json& row, const std::string& label)>& visit) const;
};

/// Everything that the content offers, each thing under the words that a message would use for it:
///
///     Textures/BG/attic.png       sprite 200 in Atlas/Item       text 1000       skin 405 of Char_2
///     built-in Atlas/Kit.asset    built-in sprite ok in Atlas/Kit    built-in text 999
///     item 200    character 2    episode 100    costume 401    shop row 316    choice group 1001
class Catalogue {
public:
    Catalogue(const SourceTree& content, const SourceTree& resources);

    [[nodiscard]] bool Has(const std::string& thing) const { return m_Things.contains(thing); }
    [[nodiscard]] const std::vector<Table>& Tables() const { return m_Tables; }
    /// One without rows when it is missing.
    [[nodiscard]] const Table& TableNamed(std::string_view name) const;
    /// Rows whose key another row of the table has too.
    [[nodiscard]] const std::vector<Fault>& RepeatedKeys() const { return m_RepeatedKeys; }

private:
    void AddTree(const SourceTree& tree, const std::string& prefix);
    void AddParts(const Asset& asset, const std::string& prefix);
    void AddKeys(const Table& table);

    std::set<std::string> m_Things;
    std::vector<Table> m_Tables;
    std::vector<Fault> m_RepeatedKeys;
};

/// A number or a text as it would stand in a name. Empty when the member is missing.
[[nodiscard]] std::string MemberText(const Json& node, std::string_view key);

/// Visits what lies at a path of members, such as "PAY" or "REWARD_LIST", and every element where one is a list.
void ForEachAt(const Json& node, std::string_view path, const std::function<void(const Json&)>& visit);

} // namespace Packer
