/*
 * Checks languages, text tables, Korean postpositions, preferences, day changes, links and names
 * through the singletons that hold them. Phone() is the simulated device: the tests set its locale
 * and UTC offset and read back the links it was told to open. The current language decides what
 * tables and postpositions give, so the tests about Korean text choose it explicitly.
 */
#include "framework/preferences/preference_manager.h"
#include "framework/text/josa.h"
#include "framework/text/localization_settings.h"
#include "framework/util/text_extension.h"
#include "framework/util/util_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "support/framework_test.h"

using namespace Quillmoor;

namespace {

// The names are part of the saved form: Memo is the preference key and TEXT the key in the JSON.
struct Memo {
    std::string TEXT = "default";
};
BOOST_DESCRIBE_STRUCT(Memo, (), (TEXT))

struct CaptionOwner : QObject {
    Ref<Label> m_Label;

    // Makes m_Label reachable by name, which field="m_Label" in the template below relies on.
    BOOST_DESCRIBE_CLASS(CaptionOwner, (QObject), (m_Label), (), ())
};
REGISTER_COMPONENT(CaptionOwner);

using TextsAndUtilities = FrameworkTest;

TEST_F(TextsAndUtilities, TheLanguageFollowsTheDeviceUntilOneIsChosen) {
    LocalizationSettings& settings = LocalizationSettings::Instance();
    // The locale changes while nothing has been chosen, so each question must look at the device
    // again. Languages that are not offered, such as fi and cy, give English.
    for (const auto& [locale, language] : {std::pair{"ko_KR.UTF-8", "Korean"},
                                           {"zh_TW", "ChineseTraditional"},
                                           {"ms_MY", "Malay"},
                                           {"fi_FI", "English"},
                                           {"cy_GB", "English"}}) {
        Phone().locale = locale;
        EXPECT_EQ(settings.GetCurrentLanguage(), language);
    }
    // English is already in force here through the device, so choosing it stores nothing. Malay
    // differs and is stored, and then outweighs the device.
    settings.SetLanguage("English");
    EXPECT_FALSE(PreferenceManager::Instance().HasKey("Quillmoor_Localization"));
    settings.SetLanguage("Malay");
    Phone().locale = "de_DE";
    EXPECT_EQ(settings.GetCurrentLanguage(), "Malay");
}

TEST_F(TextsAndUtilities, ACaptionFillsItsOwnLabelOrANamedOneAndLeavesTheFieldToItsScreen) {
    // The included caption fills its own label, and its field attribute binds that label to the
    // CaptionOwner. The second label names its child Below as the target, so its own text stays as
    // it is.
    const Node* screen = Build(R"(<Node component="CaptionOwner">
        <Include template="Common/Caption" text="1000" table="Local" field="m_Label"/>
        <Label text="kept" component="TextInitializer" m_Label="Below" m_TextCode="999" m_Type="Local">
            <Label name="Below"/>
        </Label>
    </Node>)");
    ASSERT_TRUE(screen);
    Frame();
    EXPECT_EQ(screen->Get<CaptionOwner>()->m_Label->Text(), LocalText(1000));
    EXPECT_EQ(Texts(), (std::vector<std::string>{LocalText(1000), "kept", LocalText(999)}));
}

TEST_F(TextsAndUtilities, ATableKeepsOnlyTheCurrentColumn) {
    LocalizationSettings::Instance().SetLanguage("Korean");
    TextManager& texts = TextManager::Instance();
    texts.LoadBundleTextFile(R"([{"INDEX":9,"SCRIPT":{"KOREAN":"old"}}])");
    // The second load replaces the first, so code 9 is gone. Code 5 has no Korean column, 6 has no
    // script and the bare 7 is no record; none of them may stop the load.
    texts.LoadBundleTextFile(R"([{"INDEX":4,"SCRIPT":{"ENGLISH":"{0} gems","KOREAN":"보석 {0}"}},
                                 {"INDEX":5,"SCRIPT":{"ENGLISH":"only"}}, {"INDEX":6,"SCRIPT":null}, 7])");
    EXPECT_EQ(BundleText(4, 30), "보석 30");
    for (const int code : {5, 6, 9})
        EXPECT_EQ(BundleText(code), "");
}

TEST_F(TextsAndUtilities, PostpositionsFitTheSoundBeforeThemInKoreanOnly) {
    EXPECT_EQ(Josa::ReplaceJosa("민준(이)가"), "민준(이)가");
    LocalizationSettings::Instance().SetLanguage("Korean");
    // A name ending in a vowel takes 가 and 와, one ending in a consonant takes 이 and 과.
    EXPECT_EQ(Josa::ReplaceJosa("민수(이)가 민준(이)가 민준(와)과 민수(와)과"), "민수가 민준이 민준과 민수와");
    // A final ㄹ takes 로 as a vowel does, while other final consonants take 으로.
    EXPECT_EQ(Josa::ReplaceJosa("서울(으)로 부산(으)로 바다(으)로"), "서울로 부산으로 바다로");
    // With nothing before it the first form is taken. The second (이)가 follows the 이 just put in, a
    // vowel, and so becomes 가. The lone (이) is no pair and stays.
    EXPECT_EQ(Josa::ReplaceJosa("(은)는 3(을)를 민준(이)가(이)가 (이)"), "은 3를 민준이가 (이)");
}

TEST_F(TextsAndUtilities, RecordsSurviveThePreferencesPlainOrEncoded) {
    using enum EncryptManager::kTYPE;
    PreferenceManager& preferences = PreferenceManager::Instance();
    EXPECT_EQ(preferences.Load<Memo>(Base64).TEXT, "default");
    // The JSON around the empty text has 11 bytes, then 12 and 13, so the first three texts cover
    // every remainder by three and with it every Base64 padding.
    for (const char* text : {"", "a", "ab", "편지"}) {
        preferences.Save(Memo{text}, Base64);
        EXPECT_EQ(preferences.Load<Memo>(Base64).TEXT, text);
    }
    preferences.Save("Memo", "fooba", Base64);
    EXPECT_EQ(preferences.LoadString("Memo", ""), "Zm9vYmE=");

    preferences.Save(Memo{"plain"}, None);
    EXPECT_EQ(preferences.Load("Memo", None), R"({"TEXT":"plain"})");
    // Plain JSON read as Base64 does not decode, and the answer is a default record instead of a
    // failure.
    EXPECT_EQ(preferences.Load<Memo>(Base64).TEXT, "default");
}

TEST_F(TextsAndUtilities, DaysTurnAtLocalMidnight) {
    // Midnight at nine hours ahead of UTC is 15:00 UTC on the day before. The 23 hours added below
    // cross midnight in UTC but not locally.
    constexpr std::int64_t kHour = 3'600'000, kLocalMidnight = 20'000 * 24 * kHour - 9 * kHour;
    Phone().utcOffset = 9 * kHour;
    const UtilManager& util = UtilManager::Instance();
    EXPECT_TRUE(util.IsDifferentDay(kLocalMidnight, kLocalMidnight - 1));
    EXPECT_FALSE(util.IsDifferentDay(kLocalMidnight, kLocalMidnight + 23 * kHour));
    // The offset must not overflow at either end of the range.
    EXPECT_TRUE(util.IsDifferentDay(INT64_MAX, INT64_MIN));
}

TEST_F(TextsAndUtilities, ALinkCallsBackOnceOnReturnAndAMailCannotEscapeItsBody) {
    UtilManager& util = UtilManager::Instance();
    int returns = 0;
    util.OpenURL("https://example.org/a", [&] { returns += 10; });
    util.OpenURL("https://example.org/b", [&] { ++returns; });
    // The second link has replaced the first callback, and the second return finds none left, so
    // the count is 1 and not 10, 11 or 2.
    Away(1), Away(1);
    EXPECT_EQ(returns, 1);

    // The & and = in the text must be encoded, or cc would become a mail field of its own.
    util.SendToMail("help@example.org", "a b", "x&cc=y", "uid", "Guest", 3);
    const std::string& link = Phone().openedLinks.back();
    EXPECT_TRUE(link.starts_with("mailto:help@example.org?subject=a%20b&body=%3Cbr%3E%0A---")) << link;
    EXPECT_TRUE(link.ends_with("x%26cc%3Dy")) << link;
}

TEST_F(TextsAndUtilities, FittingNeverEnlargesAndNamesMayBeOfAnyScript) {
    const UtilManager& util = UtilManager::Instance();
    // The width decides here: 200 by 50 is halved to 100 by 25.
    EXPECT_EQ(util.FixedToMaxSize(100, 100, 200, 50), Vec2(100, 25));
    // The height must come out as exactly 56, which a rounded ratio of 56 to 123 could miss.
    EXPECT_EQ(util.FixedToMaxSize(56, 56, 41, 123).y, 56);
    EXPECT_EQ(util.FixedToMaxSize(100, 100, 80, 60), Vec2(80, 60));
    EXPECT_TRUE(TextExtension::IsUnicodeCategory("Zoë민준7"));
    EXPECT_FALSE(TextExtension::IsUnicodeCategory("a-b"));
}

} // namespace
