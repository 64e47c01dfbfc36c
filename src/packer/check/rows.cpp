/*
 * Checks that what the fields of tables and scripts name is in the catalogue. The functions at the
 * top build lists of rules, each tying a field to a pattern in the catalogue's words. CheckRows
 * picks the list by the table's name and gives each rule and row to FindMissing, which fills the
 * pattern with the field's value and looks it up. A field may have several rules, and each that
 * applies must be met. A new reference is covered by adding a rule, and a new kind of thing must
 * first be known to the catalogue.
 */
#include "base/record.h"
#include "base/text.h"
#include "packer/check/checks.h"
#include "packer/check/table_values.h"
#include "packer/languages.h"

#include <algorithm>

namespace Packer {
namespace {

/// Decides by the object that holds the field.
using Condition = std::function<bool(const Json& holder)>;

/// A field that, unless it is 0 or empty, names something.
struct Rule {
    /// "FIELD", "PART.FIELD" or "LIST.FIELD".
    std::string field;
    /// In the catalogue's words, with {0} for the field's value. Several are alternatives, parted by "|".
    std::string thing;
    // Left empty, the rule applies to each holder.
    Condition applies;
    /// Another field of the holder, for {1}.
    std::string beside;
};

// For a text, T must be given as std::string, because a bare literal would make it a pointer. The
// field's name is kept as a pointer too, so it has to be a literal or something that lives as long
// as the condition.
template <class T>
Condition Is(const char* field, T value) {
    return [=](const Json& holder) { return MemberOr<T>(holder, field) == value; };
}

Condition Not(Condition condition) {
    return [=](const Json& holder) { return !condition(holder); };
}

// The {0} in the name is left for FindMissing to fill: Sprite("Emotion", "Emotion{0}_1") with the
// value 3 becomes "sprite Emotion3_1 in Atlas/Emotion".
std::string Sprite(std::string_view atlas, std::string_view name = "{0}") {
    return "sprite " + std::string(name) + " in Atlas/" + std::string(atlas);
}

// These words must stay the same as the patterns by which the catalogue adds its keys, or each
// reference of the kind would be reported.
const std::string kText = "text {0}";
const std::string kItem = "item {0}";
const std::string kCharacter = "character {0}";
const std::string kEpisode = "episode {0}";
const std::string kIllust = "Textures/Illust/{0}.png";
// The player's number as a character. No text is asked for it, as the rules for NAME_CODE and for
// a character's INDEX show.
constexpr int kPlayer = 1;

// Rules for the records of a script. The two for NAME_CODE are separate demands, while the "|" in
// the screen effect's pattern lets either a picture or a built-in template do. Body and face need
// two numbers each: CODE 2 with BODY 1 asks for "Textures/Character/Char_2/body_1.png".
std::vector<Rule> ScriptRules() {
    // "1" fades the sound out.
    return {
        {"SOUND.BGM", "Sounds/BGM/{0}.ogg", Not(Is<std::string>("BGM", "1"))},
        {"SOUND.SFX", "Sounds/SFX/{0}.wav", Not(Is<std::string>("SFX", "1"))},
        {"BG.IMAGE_NAME", "Textures/BG/{0}.png"},
        {"ILLUST.IMAGE_NAME", kIllust, Not(Is("TYPE", IllustType::Video))},
        {"ILLUST.IMAGE_NAME", "Textures/Illust/{0}.mp4", Is("TYPE", IllustType::Video)},
        {"SCREEN_EFFECT.IMAGE_NAME", "Textures/ScreenEffect/{0}.png|built-in Templates/Effect/Effect_{0}.xml"},
        {"SCRIPT.NAME_CODE", kText, Not(Is("NAME_CODE", kPlayer))},
        {"SCRIPT.NAME_CODE", Sprite("FaceChip")},
        {"SCRIPT.FACE_CHIP", Sprite("FaceChip")},
        {"SELECT.GROUP_CODE", "choice group {0}"},
        {"CHARACTER.CODE", "Textures/Character/Char_{0}/body_{1}.png", {}, "BODY"},
        {"CHARACTER.FACE", "Textures/Character/Char_{1}/face_{0}.png", {}, "CODE"},
        {"CHARACTER.EMOTION", Sprite("Emotion", "Emotion{0}_1")},
        {"REWARD.ITEM_CODE", kItem},
    };
}

std::vector<Rule> EpisodeRules() {
    // Both kinds of ending need a pair of pictures. For a DIRECTION_FILE of "E1" these are the
    // sprites E1_ON and E1_OFF, besides the script that each episode must have.
    const Condition isEnding = [](const Json& row) {
        return Is("TYPE", EpisodeType::Ending)(row) || Is("TYPE", EpisodeType::Hidden)(row);
    };
    return {
        {"INDEX", kText},
        {"DIRECTION_FILE", "Scripts/Story/{0}.json"},
        {"DIRECTION_FILE", Sprite("Ending", "{0}_ON"), isEnding},
        {"DIRECTION_FILE", Sprite("Ending", "{0}_OFF"), isEnding},
        {"PAY.NEED_INDEX", kItem},
        {"IF.NEED_INDEX", kCharacter, Is("NEED_TYPE", ConditionType::Favor)},
        {"IF.NEED_INDEX", "costume {0}", Is("NEED_TYPE", ConditionType::Clothes)},
        {"IF.NEED_INDEX", kEpisode, Is("NEED_TYPE", ConditionType::Story)},
        {"IF.NEED_INDEX", kCharacter, Is("NEED_TYPE", ConditionType::Character)},
        {"REWARD.ITEM_CODE", kItem},
    };
}

std::vector<Rule> CharacterRules() {
    // The player and the hidden companion have no room and no page in the diary.
    const Condition hasRoom = [](const Json& row) { return FindMember(row, "MAP_SCRIPT") != nullptr; };
    return {
        {"INDEX", kText, Not(Is("INDEX", kPlayer))},
        {"INDEX", "Skeleton/Characters/Char_{0}/Char_{0}_SkeletonData.asset"},
        {"INDEX", Sprite("Diary", "DIARY_PROFILE_{0}"), hasRoom},
        {"INDEX", Sprite("Diary", "DIARY_{0}_OPEN"), hasRoom},
        {"INDEX", Sprite("Diary", "DIARY_{0}_CLOSE"), hasRoom},
        {"MAP_SCRIPT.BASIC", kText},
        {"MAP_SCRIPT.GIFT", kText},
        {"UNLOCK", kEpisode},
        {"REPLAY.IMAGE_NAME", kIllust},
        {"REPLAY.DIRECTION_INDEX", kEpisode},
    };
}

std::vector<Rule> ShopRules() {
    // A row of tab 0 needs no picture in the common atlas, and neither does a localized one, whose
    // pictures are asked for below.
    const Condition hasPlainPicture = [](const Json& row) {
        return MemberOr<int>(row, "TAB") != 0 && !MemberOr<bool>(row, "IS_LOCALIZATION");
    };
    std::vector<Rule> rules{
        {"INDEX", kText},
        {"INDEX", Sprite("Shop"), hasPlainPicture},
        {"ITEM_DESC", kText},
        {"IF_INDEX", kEpisode},
        {"PAYMENT.ITEM_CODE", kItem},
        {"REWARD.ITEM_CODE", kItem},
    };
    // Makes one rule for each language, so a localized row is reported for every language that
    // lacks its picture. Format fills in only the atlas name here; the row's INDEX comes later.
    for (const char* language : kLanguageNames)
        rules.push_back({"INDEX", Sprite(Format("Shop_{0}", language)), Is("IS_LOCALIZATION", true)});
    return rules;
}

// Unlike in the shop, the picture is wanted in every language without a condition.
std::vector<Rule> SaleRules() {
    std::vector<Rule> rules{{"POPUP_SCRIPT.TITLE", kText}, {"POPUP_SCRIPT.SUB", kText}};
    for (const char* language : kLanguageNames)
        rules.push_back({"IMAGE_NAME", Sprite(Format("Shop_{0}", language))});
    return rules;
}

// The keys are table names as the catalogue forms them, so a built-in table needs its prefix here,
// and so do the things that its rows name. An INDEX may have to exist in several places: costume
// 401 must also be an item, a shop row, a skin of its character and two pictures.
std::map<std::string, std::vector<Rule>> TableRules() {
    // The ITEM_CODE of a reward names a character if the reward is favor, and an item otherwise.
    // Rules for rewards that may be either come in pairs with opposite conditions.
    const Condition isFavor = Is("TYPE", RewardType::Favor);
    return {
        {"ATTENDANCE", {{"STRING_INDEX", kText}, {"REWARD.ITEM_CODE", kItem}}},
        {"CHARACTER", CharacterRules()},
        {"COSTUME",
         {{"INDEX", kItem},
          {"INDEX", "shop row {0}"},
          {"INDEX", "skin {0} of Char_{1}", {}, "CHAR_CODE"},
          {"INDEX", "Textures/LobbyCharacter/{0}.png"},
          {"INDEX", "Textures/Closet/pop_{0}.png"},
          {"PAY.ITEM_CODE", kItem}}},
        {"CURRENCYSALE", SaleRules()},
        {"CUTSCENE",
         {{"NAME", kIllust}, {"INDEX", Sprite("Diary", "CUT_{0}_OPEN")}, {"INDEX", Sprite("Diary", "CUT_{0}_CLOSE")}}},
        {"DIRECTION_SEQ", EpisodeRules()},
        {"ITEM",
         {{"ITEM_CODE", kText},
          {"ITEM_CODE", Sprite("Item")},
          {"ITEM_CODE", "RANDOMITEM row {0}", Is("ITEM_TYPE", ItemType::Random)},
          {"ITEM_CODE", "SELECTITEM row {0}", Is("ITEM_TYPE", ItemType::Select)},
          {"ITEM_DESC", kText},
          {"CHAR_CODE", kCharacter}}},
        {"MISSION",
         {{"MISSION_STRING", kText}, {"IMAGE_NAME", "Textures/Mission/{0}.png"}, {"REWARD.ITEM_CODE", kItem}}},
        {"RANDOMITEM", {{"INDEX", kItem}, {"DESC_STRING", kText}, {"REWARD_LIST.ITEM_CODE", kItem}}},
        {"SELECT",
         {{"PAY.NEED_INDEX", kItem},
          {"REWARD.ITEM_CODE", kCharacter, isFavor},
          {"REWARD.ITEM_CODE", kItem, Not(isFavor)}}},
        {"SELECTITEM",
         {{"INDEX", kItem},
          {"DESC_STRING", kText},
          {"REWARD_LIST.ITEM_CODE", kCharacter, isFavor},
          {"REWARD_LIST.ITEM_CODE", kItem, Not(isFavor)}}},
        {"SHOP", ShopRules()},
        {"TUTORIAL", {{"STRING_INDEX", kText}}},
        {"built-in LOADING",
         {{"INDEX", "built-in Textures/Loading/{0}.png"},
          {"NAME", "built-in text {0}"},
          {"SCRIPT", "built-in text {0}"}}},
    };
}

/// Visits what the row lacks by this rule.
void FindMissing(const Rule& rule, const Json& row, const Catalogue& catalogue,
                 const std::function<void(std::string)>& visit) {
    // Splits the field at its last dot into the way to the holder and the member's name.
    // "REWARD_LIST.ITEM_CODE" gives "REWARD_LIST" and "ITEM_CODE", so each reward is a holder of
    // its own. "INDEX" has no dot, which leaves an empty path and makes the row itself the holder.
    const std::size_t dot = rule.field.rfind('.');
    const bool isNested = dot != std::string::npos;
    ForEachAt(row, rule.field.substr(0, isNested ? dot : 0), [&](const Json& holder) {
        const std::string value = MemberText(holder, rule.field.substr(isNested ? dot + 1 : 0));
        // A missing member reads as empty, so optional fields raise no fault.
        if (value.empty() || value == "0" || (rule.applies && !rule.applies(holder)))
            return;
        // The second value shows only in patterns with {1}, which are those of the rules that set
        // "beside".
        const std::string things = Format(rule.thing, value, MemberOr<int>(holder, rule.beside));
        // One existing alternative is enough. If there is none, the message lists them all, joined
        // by "or".
        if (std::ranges::none_of(Split(things, "|"), [&](auto thing) { return catalogue.Has(std::string(thing)); }))
            visit(ReplaceAll(things, "|", " or "));
    });
}

} // namespace

void CheckRows(const Catalogue& catalogue, Faults& faults) {
    const std::vector<Rule> scriptRules = ScriptRules();
    // Not const, because the lookup below adds an empty list for a table without rules, which then
    // passes unchecked.
    auto tableRules = TableRules();
    for (const Table& table : catalogue.Tables()) {
        const auto& rules = table.name.starts_with(kScriptFolder) ? scriptRules : tableRules[table.name];
        table.ForEachRow([&](const Json& row, const std::string& label) {
            for (const Rule& rule : rules) {
                FindMissing(rule, row, catalogue, [&](const std::string& thing) {
                    faults.push_back({table.source, Format("{0}, {1}: there is no {2}", label, rule.field, thing)});
                });
            }
        });
    }
}

} // namespace Packer
