/*
 * Runs the packer's reference check over a tiny game held in memory, first whole and then with one
 * edit at a time. The game is a map from path to text, which the fixture sorts into the content
 * tree and the built-in one before it collects the faults as lines of text. The whole game must
 * give none, and each edit must give a line that names the file, the place in it and what is
 * missing or wrong. New data in the tiny game must therefore keep all its references whole.
 */
#include "base/text.h"
#include "pack_fixture.h"
#include "packer/check/checks.h"
#include "packer/languages.h"

namespace {

/// Assets by path; a built-in one starts with "/".
using Files = std::map<std::string, std::string>;

// Builds a JSON array of rows that hold nothing but their INDEX: codes 2 and 100 give [{"INDEX":
// 2},{"INDEX": 100}]. The opening bracket comes with the first row, so the list needs at least one
// code.
std::string TextRows(std::initializer_list<int> codes) {
    std::string rows;
    for (const int code : codes)
        rows += Format(R"({0}{"INDEX": {1}})", rows.empty() ? "[" : ",", code);
    return rows + "]";
}

/// A prologue with a choice, and two endings of which the second needs the first and some trust.
Files TinyGame() {
    // The numbers lean on each other. Episode 100 leads to scene 30, where both endings start.
    // Ending 121 needs ending 120 and 8 of character 2, which is just what choice 51 gives; 52
    // gives 3. Asking for 9 thus puts the ending out of reach. The choices' buttons lead to
    // records 2 and 3 of story P. Text 999 is built in and text 100 is content, so a label that
    // looks in the wrong table finds nothing.
    return {
        {"Scripts/STRING_SERVER.json", TextRows({2, 100, 120, 121, 200})},
        {"Scripts/ITEM.json", R"([{"ITEM_CODE": 200}])"},
        {"Scripts/CHARACTER.json", R"([{"INDEX": 2, "MAX_FAVOR": 100}])"},
        {"Scripts/DIRECTION_SEQ.json", R"([
            {"INDEX": 100, "DIRECTION_FILE": "P", "SCENE_NUMBER": {"NEXT": 30}},
            {"INDEX": 121, "DIRECTION_FILE": "E", "SCENE_NUMBER": {"CURRENT": 30}, "TYPE": 7,
             "IF": [{"NEED_TYPE": 3, "NEED_INDEX": 120}, {"NEED_TYPE": 1, "NEED_INDEX": 2, "NEED_QTY": 8}]},
            {"INDEX": 120, "DIRECTION_FILE": "E", "SCENE_NUMBER": {"CURRENT": 30}, "TYPE": 4}])"},
        {"Scripts/SELECT.json", R"([
            {"GROUP_CODE": 5, "SELECT_INDEX": 51, "BUTTON_INDEX": 2, "REWARD": [{"TYPE": 1, "ITEM_CODE": 2, "QTY": 8}]},
            {"GROUP_CODE": 5, "SELECT_INDEX": 52, "BUTTON_INDEX": 3, "REWARD": [{"TYPE": 1, "ITEM_CODE": 2, "QTY": 3}],
             "PAY": {"NEED_INDEX": 200}}])"},
        {"Scripts/Story/P.json", R"([
            {"INDEX": 1, "SOUND": {"BGM": "SAD", "SFX": "1"}, "BG": {"IMAGE_NAME": "sky"}, "SELECT": {"GROUP_CODE": 5}},
            {"INDEX": 2, "CHARACTER": {"CODE": 2}, "ILLUST": {"TYPE": 2, "IMAGE_NAME": "film"}},
            {"INDEX": 3, "SCREEN_EFFECT": {"IMAGE_NAME": "snow"}}])"},
        {"Scripts/Story/E.json",
         R"([{"INDEX": 1, "SCRIPT": {"ENGLISH": "{0} and {1:D2}", "KOREAN": "{1}, {0}{을}"}}])"},
        {"Atlas/Item.asset", R"({"sprites": {"200": {}}})"},
        {"Atlas/Ending.asset", R"({"sprites": {"E_ON": {}, "E_OFF": {}}})"},
        {"Skeleton/Characters/Char_2/Parts.asset", R"({"sprites": {"eye": {}}})"},
        {"Skeleton/Characters/Char_2/Char_2_SkeletonData.asset",
         R"({"atlas": "Parts.asset", "skins": {"default": {"eyes": {"open": {"sprite": "eye"}}}}})"},
        {"Sounds/BGM/SAD.ogg", ""},
        {"Textures/BG/sky.png", ""},
        {"Textures/Character/Char_2/body_0.png", ""},
        {"Textures/Illust/film.mp4", ""},
        {"/Scripts/STRING_LOCAL.json", TextRows({999})},
        {"/Atlas/Kit.asset", R"({"sprites": {"ok": {}}})"},
        {"/Atlas/Cast.asset", R"({"sprites": {"cat": {}}})"},
        {"/Templates/Effect/Effect_snow.xml", "<Node/>"},
        {"/Templates/Button.xml",
         R"(<Button sprite="ok"><Param name="caption" default="999"/><Param name="icon" default=""/>
            <Label m_TextCode="$caption" m_Type="Local"/><Sprite if="icon" atlas="Cast" sprite="$icon"/></Button>)"},
        {"/Templates/Screen.xml", R"(<Panel><Label m_TextCode="100"/>
            <Include template="Button" icon="cat"/></Panel>)"},
    };
}

class CheckTest : public testing::Test {
protected:
    static std::vector<std::string> FaultsOf(const Files& files) {
        Packer::SourceTree content, resources;
        for (const auto& [name, text] : files) {
            const bool isBuiltIn = name.starts_with('/');
            const std::string path = name.substr(isBuiltIn ? 1 : 0);
            (isBuiltIn ? resources : content).assets[path] = {path, name, WithLanguages(text)};
        }
        return Texts(Packer::CheckReferences(content, resources));
    }

private:
    // Text that does not parse as JSON, such as a template's XML, comes back untouched.
    static std::string WithLanguages(const std::string& text) {
        const auto rows = ParseJson(text);
        if (rows)
            Packer::FillLanguages(*rows);
        return rows ? ToJsonText(*rows) : text;
    }
};

} // namespace

// Shows that a fault found in the next test comes from its edit and was not there before.
TEST_F(CheckTest, ASoundGameHasNoFaults) {
    EXPECT_THAT(FaultsOf(TinyGame()), testing::IsEmpty());
}

TEST_F(CheckTest, AnAuthorsSlipIsNamedWithItsFileAndRecord) {
    const std::string script = "Scripts/Story/P.json", episodes = "Scripts/DIRECTION_SEQ.json",
                      choices = "Scripts/SELECT.json";
    const std::string screen = "/Templates/Screen.xml";
    const struct {
        std::string file, from, to, fault;
    } kCases[] = {
        {script, "sky", "sea", "INDEX 1, BG.IMAGE_NAME: there is no Textures/BG/sea.png"},
        {script, "SAD", "GLAD", "INDEX 1, SOUND.BGM: there is no Sounds/BGM/GLAD.ogg"},
        {script, R"("GROUP_CODE": 5)", R"("GROUP_CODE": 6)", "INDEX 1, SELECT.GROUP_CODE: there is no choice group 6"},
        {script, R"("CODE": 2)", R"("CODE": 2, "BODY": 3)",
         "INDEX 2, CHARACTER.CODE: there is no Textures/Character/Char_2/body_3.png"},
        {script, R"("TYPE": 2)", R"("TYPE": 0)", "INDEX 2, ILLUST.IMAGE_NAME: there is no Textures/Illust/film.png"},
        {script, "snow", "hail", "INDEX 3, SCREEN_EFFECT.IMAGE_NAME: there is no Textures/ScreenEffect/hail.png or"},
        {script, R"("INDEX": 3)", R"("INDEX": 4)", "INDEX 4: INDEX 3 was due"},
        {"Scripts/Story/E.json", "{1}, ", "", "INDEX 1: KOREAN has {0}, but ENGLISH has {0}{1}"},
        {"Scripts/Story/E.json", "ENGLISH", "GERMAN", "INDEX 1: there is no ENGLISH text"},
        {choices, R"("BUTTON_INDEX": 3)", R"("BUTTON_INDEX": 4)", "SELECT_INDEX 52: Story/P has no record 4"},
        {choices, "200", "201", "SELECT_INDEX 52, PAY.NEED_INDEX: there is no item 201"},
        {choices, "52", "51", "SELECT_INDEX 51 is there twice"},
        {"Scripts/ITEM.json", "200", R"(200, "ITEM_DESC": 9)", "ITEM_CODE 200, ITEM_DESC: there is no text 9"},
        {episodes, R"("P")", R"("Q")", "INDEX 100, DIRECTION_FILE: there is no Scripts/Story/Q.json"},
        {episodes, R"("NEXT": 30)", R"("NEXT": 31)", "INDEX 100: no episode of its next scene, 31"},
        {episodes, R"("NEED_QTY": 8)", R"("NEED_QTY": 9)", "INDEX 121: this ending cannot be reached"},
        {episodes, R"("NEED_INDEX": 120)", R"("NEED_INDEX": 121)", "INDEX 121: this ending cannot be reached"},
        {"Skeleton/Characters/Char_2/Char_2_SkeletonData.asset", R"("eye")", R"("ear")",
         "skin default, slot eyes: there is no sprite ear"},
        {screen, "100", "999", "line 1: there is no text 999"},
        {screen, "cat", "ok", "line 2: there is no built-in sprite ok in Atlas/Cast"},
        {screen, "icon", "sprite", "line 2: there is no built-in sprite cat in Atlas/Kit"},
        {screen, R"(icon="cat")", R"(caption="100")", "line 2: there is no built-in text 100"},
        {screen, "Button", "Gone", "line 2: there is no built-in Templates/Gone.xml"},
        {screen, "Button", "Screen", "line 2: Templates/Screen.xml includes itself"},
    };
    for (const auto& [file, from, to, fault] : kCases) {
        // A fresh copy for each case, so edits do not pile up.
        Files files = TinyGame();
        files[file] = ReplaceAll(files[file], from, to);
        // One edit may cause further faults, and the expected text may stop short of the whole
        // message, so this asks for one line that starts with it.
        EXPECT_THAT(FaultsOf(files), testing::Contains(testing::StartsWith(file + ": " + fault)));
    }
}
