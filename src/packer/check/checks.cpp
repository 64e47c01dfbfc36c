/*
 * Runs the checks over one shared catalogue and gathers their faults in a single list. Defined
 * here are those for placeholders, episode scripts and skeletons. Each walks its tables or assets,
 * compares them with one another or with the catalogue, and carries on after a fault, so that one
 * run reports as much as it can.
 */
#include "packer/check/checks.h"

#include "base/record.h"
#include "packer/check/table_values.h"
#include "packer/languages.h"

namespace Packer {
namespace {

/// The numbers of "{0}", "{1:D2}" and the like, as "{0}{1}".
std::string PlaceholdersOf(std::string_view text) {
    // A set, so order and repetition do not count: "{1} of {0}, {1}" gives "{0}{1}".
    std::set<std::string_view> numbers;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const std::size_t end = text.find_first_not_of("0123456789", open + 1);
        // At least one digit must stand between the brace and "}" or ":", so "{}", "{name}" and an
        // unclosed "{0" are passed over.
        if (end != text.npos && end > open + 1 && (text[end] == '}' || text[end] == ':'))
            numbers.insert(text.substr(open + 1, end - open - 1));
    }
    std::string list;
    for (const std::string_view number : numbers)
        list += "{" + std::string(number) + "}";
    // These words go into the message as they are.
    return list.empty() ? "no placeholder" : list;
}

// Checks the numbering of one script first, since the buttons of its choices are measured against
// the last INDEX found.
void CheckScript(const Table& script, const Table& choices, Faults& faults) {
    std::set<std::string> groups;
    int count = 0;
    script.ForEachRow([&](const Json& record, const std::string& label) {
        if (const int index = MemberOr<int>(record, "INDEX"); index != ++count) {
            faults.push_back(
                {script.source, Format("{0}: INDEX {1} was due, so the episode stops here", label, count)});
            // Going on from the number found makes one gap one fault: for 1, 2, 5, 6 only the 5 is
            // reported, with 3 as the number due.
            count = index;
        }
        // Options are judged only if a record of this script offers their group, because the
        // choice table serves all scripts.
        ForEachAt(record, "SELECT", [&](const Json& select) { groups.insert(MemberText(select, "GROUP_CODE")); });
    });
    if (count == 0)
        faults.push_back({script.source, "the script has no records"});
    choices.ForEachRow([&](const Json& option, const std::string& label) {
        const int button = MemberOr<int>(option, "BUTTON_INDEX");
        if (groups.contains(MemberText(option, "GROUP_CODE")) && (button < 1 || button > count))
            faults.push_back(
                {choices.source, Format("{0}: {1} has no record {2} for its button", label, script.name, button)});
    });
}

// Expects a description that has "skins", which CheckSkeletons makes sure of before the call.
void CheckSkeleton(const Asset& asset, const Json& skeleton, const Catalogue& catalogue, Faults& faults) {
    // The atlas is named relative to the skeleton's own folder.
    auto atlas = std::filesystem::path(asset.path).replace_filename(MemberText(skeleton, "atlas"));
    // Without the atlas each of its sprites would be reported too, so the check ends with this one
    // fault.
    if (!catalogue.Has(atlas))
        return faults.push_back({asset.source, Format("its atlas {0} does not exist", atlas.string())});
    // The catalogue names sprites by the atlas path without its extension.
    atlas.replace_extension();
    ForEachChild(*FindMember(skeleton, "skins"), [&](const std::string& skin, const Json& slots) {
        ForEachChild(slots, [&](const std::string& slot, const Json& attachments) {
            ForEachChild(attachments, [&](const std::string&, const Json& attachment) {
                const std::string sprite =
                    Format("sprite {0} in {1}", MemberText(attachment, "sprite"), atlas.string());
                // An attachment that names no sprite needs none.
                if (FindMember(attachment, "sprite") && !catalogue.Has(sprite))
                    faults.push_back({asset.source, Format("skin {0}, slot {1}: there is no {2}", skin, slot, sprite)});
            });
        });
    });
}

} // namespace

Faults CheckReferences(const SourceTree& content, const SourceTree& resources) {
    // Built once, as each check needs it. The repeated keys were found on the way and open the
    // list.
    const Catalogue catalogue(content, resources);
    Faults faults = catalogue.RepeatedKeys();
    CheckRows(catalogue, faults);
    CheckPlaceholders(catalogue, faults);
    CheckScripts(catalogue, faults);
    CheckEndings(catalogue, faults);
    CheckSkeletons(content, catalogue, faults);
    CheckTemplates(resources, catalogue, faults);
    return faults;
}

void CheckPlaceholders(const Catalogue& catalogue, Faults& faults) {
    for (const Table& table : catalogue.Tables()) {
        table.ForEachRow([&](const Json& row, const std::string& label) {
            ForEachAt(row, "SCRIPT", [&](const Json& script) {
                const std::string source = MemberText(script, kSourceColumn);
                const std::string expected = PlaceholdersOf(source);
                for (const std::string& language : LanguageColumns()) {
                    const std::string text = MemberText(script, language);
                    // With no source text there is nothing to compare, so one fault is enough and
                    // the other languages of this text are skipped.
                    if (source.empty() && !text.empty())
                        return faults.push_back(
                            {table.source, Format("{0}: there is no {1} text", label, kSourceColumn)});
                    // An empty translation passes if the source has no placeholders, but is
                    // reported if the source is, say, "{0} gems".
                    if (const std::string found = PlaceholdersOf(text); found != expected)
                        faults.push_back({table.source, Format("{0}: {1} has {2}, but {3} has {4}", label, language,
                                                               found, kSourceColumn, expected)});
                }
            });
        });
    }
}

void CheckScripts(const Catalogue& catalogue, Faults& faults) {
    for (const Table& table : catalogue.Tables()) {
        if (table.name.starts_with(kScriptFolder))
            CheckScript(table, catalogue.TableNamed("SELECT"), faults);
    }
}

void CheckSkeletons(const SourceTree& content, const Catalogue& catalogue, Faults& faults) {
    for (const auto& [path, asset] : content.assets) {
        // Having "skins" is what marks a description as a skeleton. Other assets, and those that
        // do not parse, are passed over.
        const auto description = path.ends_with(".asset") ? ParseJson(asset.text) : nullptr;
        if (description && FindMember(*description, "skins"))
            CheckSkeleton(asset, *description, catalogue, faults);
    }
}

} // namespace Packer
