/*
 * Plays the mail box in a running game: mails are opened, collected, chosen from and deleted, and
 * texts of awkward shape are looked at on several phones. The mails are JSON given to the game at
 * construction, before the box is opened, and derived fixtures differ mainly in that JSON. A test
 * drives the screens by node name or caption, then compares the top layer and the texts shown with
 * the player's record. Rows run against the order of the record, so the last row is the record's
 * first mail.
 */
#include "base/format.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "platform/ui/label.h"
#include "screens/mail/ui_mail_popup.h"
#include "screens/mail/ui_mail_reward_slot.h"
#include "support/game/game_test.h"
#include "support/game/legibility.h"
#include "support/host/heaped_marks.h"
#include "support/scripted_sdk.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>

using namespace Quillmoor;
using Constants::kITEM_CASH;

namespace {

// What the chooser's first and second options give, so the count held afterwards tells which one
// was picked.
constexpr int kGloves = 504, kFern = 506;

/// The box lists these from the last to the first.
enum Row { kChoices, kNews, kWages, kExpiring };
// Mail 4 is row 0 and mail 1 is row 3. Only mail 1 has an end, in milliseconds: 1710507600000 is
// 13:00 UTC on 15 March 2024. Mail 4 names item 850 in two separate rewards, so collecting it asks
// for two picks.
constexpr const char* kMails = R"({"CIRCULARS": [
    {"MAIL_ID": 1, "EDDT": 1710507600000, "REWARD": [{"ITEM_CODE": 200, "QTY": 10}],
     "LOCALIZATION": [{"TITLE": "Within the hour"}]},
    {"MAIL_ID": 2, "REWARD": [{"ITEM_CODE": 200, "QTY": 20}, {"ITEM_CODE": 202, "QTY": 1}],
     "LOCALIZATION": [{"TITLE": "Wages", "OPEN_URL": "https://quillmoor.example/wages"}]},
    {"MAIL_ID": 3, "LOCALIZATION": [{"TITLE": "Only news"}]},
    {"MAIL_ID": 4, "REWARD": [{"ITEM_CODE": 850, "QTY": 1}, {"ITEM_CODE": 850, "QTY": 1}],
     "LOCALIZATION": [{"TITLE": "Two choices"}]}]})";

class Mail : public GameTest {
protected:
    // The default lets GoogleTest build the fixture without arguments, while derived fixtures pass
    // mails of their own.
    explicit Mail(std::string mails = kMails) : GameTest({.sitePatch = std::move(mails)}) {}

    // A failed assertion here keeps the test's body from running on a box that never opened.
    void SetUp() override {
        ASSERT_TRUE(ReachLobby() && Press("OnTouchMail") && Reach("UIMail"));
        Wait(0.3f);
    }

    void OpenMail(Row row) {
        Press("UIMailSlot", row);
        Reach("UIMailPopup");
    }
    // Taps by the words shown, so it also tests the caption: the mail's button reads Collect at
    // first and Delete once collected.
    void PressCaption(std::string_view text) {
        Wait(0.3f);
        TapText(text);
        Settle();
    }
    // Handles one chooser only. A reward that asks for two picks needs two calls, each waiting for
    // its own chooser.
    void Pick(int option) {
        Reach("UIMailSelectPopup");
        Press("UIMailRewardSlot", option);
        PressCaption("OK");
    }
    bool Toasts(std::string_view text) {
        return WaitUntil([&] { return ShowsText(text); }, 1);
    }
    /// Item and quantity of each cell of the mail pop-up.
    static std::vector<std::pair<int, int>> Cells() {
        std::vector<std::pair<int, int>> cells;
        GameManager::Instance().GetObject<UIMailPopup>()->GetNode().ForEach([&](const Node& node) {
            // Nodes without a reward slot are passed over, and the rest keep the order of the
            // visit, so the tests compare the order of the cells as well as their contents.
            if (const auto* cell = node.Get<UIMailRewardSlot>())
                cells.emplace_back(cell->GetData().ITEM_CODE, cell->GetData().QTY);
        });
        return cells;
    }
};

TEST_F(Mail, OneMailIsOpenedCollectedAndDeleted) {
    const int gems = Held(kITEM_CASH);
    OpenMail(kExpiring);
    // The expiring mail is the last row and therefore the front of the record.
    EXPECT_NE(Player().MAIL.front().OPEN_DT, 0);
    EXPECT_TRUE(ShowsText("2024-03-15 13:00 UTC"));

    PressCaption("Collect");
    EXPECT_EQ(TopLayer(), "UIItemPopup");
    EXPECT_EQ(Held(kITEM_CASH), gems + 10);
    Back();
    PressCaption("Delete");
    EXPECT_EQ(TopLayer(), "UIMail");
    EXPECT_EQ(Player().MAIL.size(), 3u);
    EXPECT_FALSE(ShowsText("Within the hour"));
}

TEST_F(Mail, CollectAllMergesTheRewardsAndSumsThePicks) {
    const int gems = Held(kITEM_CASH);
    Press("OnTouchObtainAll");
    ASSERT_TRUE(Reach("UIMailPopup"));
    // Gems of 10 and 20 share one cell of 30, and the two single choices become one cell of 2.
    EXPECT_EQ(Cells(), (std::vector<std::pair<int, int>>{{kITEM_CASH, 30}, {202, 1}, {850, 2}}));
    // Merging must work on a copy: if it added into the first mail's own reward, this would read
    // 30.
    EXPECT_EQ(Player().MAIL.front().REWARD.front().QTY, 10);
    // Opening the merged pop-up already counts the mails as seen, before anything is collected.
    EXPECT_FALSE(Data().IsNewMail());

    PressCaption("Collect");
    // The merged cell of 2 still asks twice, and picking the gloves both times must give 2 pairs.
    Pick(0);
    Pick(0);
    ASSERT_TRUE(Reach("UIItemPopup"));
    EXPECT_FALSE(IsOpen("UIMailPopup"));
    EXPECT_EQ(Held(kITEM_CASH), gems + 30);
    EXPECT_EQ(Held(kGloves), 2);

    // Limited to five steps, so a layer that will not close makes the checks below fail instead of
    // hanging the test.
    for (int i = 0; i < 5 && TopLayer() != "UIMail"; ++i)
        Back();
    Press("OnTouchObtainAll");
    EXPECT_TRUE(Toasts("There is nothing to collect."));
    Press("OnTouchDeleteAll");
    // The news had no reward to collect, yet it goes along with the collected mails.
    EXPECT_TRUE(Player().MAIL.empty());
    EXPECT_TRUE(ShowsText("Your pigeonhole is empty."));
}

class Fortunes : public Mail {
protected:
    Fortunes()
        : Mail(R"({"CIRCULARS": [
            {"MAIL_ID": 1, "REWARD": [{"ITEM_CODE": 200, "QTY": 2147483647}], "LOCALIZATION": [{"TITLE": "One"}]},
            {"MAIL_ID": 2, "REWARD": [{"ITEM_CODE": 200, "QTY": 2147483647}], "LOCALIZATION": [{"TITLE": "Two"}]}]})") {
    }
};

TEST_F(Fortunes, CollectAllSumsNoFurtherThanTheLargestCount) {
    Press("OnTouchObtainAll");
    ASSERT_TRUE(Reach("UIMailPopup"));
    // The plain sum would be 4294967294, beyond an int, so the cell must stop at 2147483647.
    EXPECT_EQ(Cells(), (std::vector<std::pair<int, int>>{{kITEM_CASH, INT_MAX}}));
    PressCaption("Collect");
    ASSERT_TRUE(Reach("UIItemPopup"));
    EXPECT_TRUE(ShowsText(std::to_string(Held(kITEM_CASH)))) << "on the top bar, however much the server allows";
}

class LongMail : public Mail {
protected:
    // The title is one word of 5000 letters with no space to break at, and the message runs to
    // 3021 characters.
    LongMail()
        : Mail(Circular(Repeated("Westerly", 625),
                        Repeated("The keeper wrote every evening, though no boat came. ", 57))) {}

    // Static, like Circular, because both run before the Mail base is built.
    static std::string Repeated(std::string_view words, int times) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += words;
        return text;
    }
    // The template already holds the quotes around both texts, so the texts must bring none of
    // their own.
    static std::string Circular(const std::string& title, const std::string& message) {
        return Format(R"({"CIRCULARS": [{"MAIL_ID": 1, "REWARD": [{"ITEM_CODE": 200, "QTY": 10}],
                         "LOCALIZATION": [{"TITLE": "{0}", "MESSAGE": "{1}"}]}]})",
                      title, message);
    }
    // The last label that matches wins. One must match, since the result is dereferenced
    // unchecked.
    static const Label& Reading(std::string_view start) {
        const Label* found = nullptr;
        GameManager::Instance().GetObject<UIMailPopup>()->GetNode().ForEach([&](const Node& node) {
            if (const auto* label = node.Get<Label>(); label && label->Text().starts_with(start))
                found = label;
        });
        return *found;
    }
    /// Where the message's first line stands.
    static float MessageTop() {
        // Taken in world space, because scrolling moves the node and leaves the label's own bounds
        // alone; y grows upwards, so the maximum is the top.
        const Label& message = Reading("The keeper");
        return message.GetNode().LocalToWorld().Apply(message.Bounds()).max.y;
    }
};

TEST_F(LongMail, ScrollsItsMessageInItsBoxAndEndsItsTitleInAnEllipsis) {
    ASSERT_TRUE(Press("UIMailSlot") && Reach("UIMailPopup"));
    Wait(0.3f);
    for (const std::string& fault : LegibilityFaults())
        ADD_FAILURE() << fault;
    const Label& title = Reading("Westerly");
    EXPECT_EQ(title.Layout().FontSize(), title.FontSize()) << "cut short, not shrunk";
    EXPECT_LE(title.Layout().Size().y, title.Height());

    const float top = MessageTop();
    // The drag goes up by 200, and the message must follow by more than half of that.
    Drag({0, 100}, {0, 300});
    EXPECT_GT(MessageTop(), top + 100);
    EXPECT_TRUE(LegibilityFaults().empty());
}

/// A phone in one of the languages whose words differ most, on the usual screen or a tall one.
struct Handset {
    const char* locale;
    // The width is 720 on each phone, so only the height makes a screen tall.
    int height = 1280;
    friend void PrintTo(const Handset& phone, std::ostream* out) { *out << phone.locale << "_" << phone.height; }
};

/// What an operator may send: breaks of every kind, leading and trailing, a tab, glyphs that stack far above and
/// below their line beside an ordinary letter, a bracket of another script between kana, and a letter under a heap
/// of marks. The box lists them from the last to the first.
std::string OperatorMails() {
    // A raw string, so the escapes reach the JSON parser unchanged. Mail 7 carries the heap of 200
    // marks in its title and message, and mail 8 the heap of 40.
    return Format(R"({"CIRCULARS": [
    {"MAIL_ID": 1, "LOCALIZATION": [{"TITLE": "Wages for the week", "MESSAGE": "Thank you for keeping the lamp lit."}]},
    {"MAIL_ID": 2, "LOCALIZATION": [{"TITLE": "Storm warning\nfrom the harbour\r\nmaster\u0085at noon",
                                     "MESSAGE": "one\ntwo\nthree\nfour\nfive\nsix\nseven"}]},
    {"MAIL_ID": 3, "LOCALIZATION": [{"TITLE": "\n\n\n\n\n\n\n\n\n\nLate post\n",
                                     "MESSAGE": "\n\n\n\n\n\n\n\n\n\nIt came by the night boat."}]},
    {"MAIL_ID": 4, "LOCALIZATION": [{"TITLE": "\tTide\u2028tables\u000bཀྵྲྀ",
                                     "MESSAGE": "\tHigh water\u2028at noon,\u2029low water\fat six. 만조는\u2028정오예요."}]},
    {"MAIL_ID": 5, "LOCALIZATION": [{"TITLE": "ཀྵྲྀཀྵྲྀ ཀྵྲྀཀྵྲྀ\nཀྵྲྀཀྵྲྀ ཀྵྲྀཀྵྲྀ",
                                     "MESSAGE": "ཀྵྲྀཀྵྲྀཀྵྲྀ\nགྷྲྀགྷྲྀགྷྲྀ\nกี้ดิ์ปู่ญิ๋\nཀྵྲྀཀྵྲྀཀྵྲྀ"}]},
    {"MAIL_ID": 6, "LOCALIZATION": [{"TITLE": "ヽ༼ຈل͜ຈ༽ﾉ", "MESSAGE": "ヽ༼ﾉ ヽ༼ຈل͜ຈ༽ﾉ ヽ༼ﾉ"}]},
    {"MAIL_ID": 7, "LOCALIZATION": [{"TITLE": "{0}", "MESSAGE": "{0}"}]},
    {"MAIL_ID": 8, "LOCALIZATION": [{"TITLE": "{1}", "MESSAGE": "{1} {1}"}]}]})",
                  HeapedMarks(200), HeapedMarks(40));
}
// Must match the number of mails above, since the walk takes its halfway point and its row numbers
// from it.
constexpr int kOperatorMailCount = 8;

class OperatorMail : public GameTest, public testing::WithParamInterface<Handset> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam can be used this
    // early.
    OperatorMail()
        : GameTest(
              {.screenSize = Vec2(720, GetParam().height), .locale = GetParam().locale, .sitePatch = OperatorMails()}) {
    }

    /// Every fault that a player would see, and a picture when QUILLMOOR_PICTURES names a folder.
    void Look(std::string_view stop) {
        // The stop names the place in each failure and the picture's file, such as
        // operator-mail/en_GB_1280/mail-0.png.
        Wait(0.4f);
        for (const std::string& fault : LegibilityFaults())
            ADD_FAILURE() << stop << ": " << fault;
        if (const char* folder = std::getenv("QUILLMOOR_PICTURES")) {
            std::ostringstream phone;
            PrintTo(GetParam(), &phone);
            EXPECT_TRUE(SavePicture(std::filesystem::path(folder) / "operator-mail" / phone.str() /
                                    (std::string(stop) + ".png")));
        }
    }
};

TEST_P(OperatorMail, KeepsEveryTextInsideItsBox) {
    ASSERT_TRUE(ReachLobby() && Press("OnTouchMail") && Reach("UIMail"));
    Look("list");
    // More than a screen holds: the first half from the top of the list, the rest from its bottom.
    for (int row = 0; row < kOperatorMailCount; ++row) {
        const bool isBelow = row >= kOperatorMailCount / 2;
        // Scrolled again for each lower row, so the index below holds wherever the list stands
        // after a pop-up closes.
        if (isBelow)
            Wheel({}, -30);
        if (row == kOperatorMailCount / 2)
            Look("list-end");
        const auto shown =
            std::ranges::count(Targets(), "UIMailSlot", [](const Target& each) { return each.node->Name(); });
        // Counts back from the last slot in view. With 6 slots shown, row 4 is index 4 - 8 + 6 = 2
        // and row 7 is index 5.
        const int index = isBelow ? row - kOperatorMailCount + static_cast<int>(shown) : row;
        ASSERT_TRUE(Press("UIMailSlot", index) && Reach("UIMailPopup"));
        Look(Format("mail-{0}", row));
        Back();
        ASSERT_TRUE(Settle() && Reach("UIMail"));
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, OperatorMail,
                         testing::Values(Handset{"en_GB"}, Handset{"ko_KR"}, Handset{"de_DE"}, Handset{"en_GB", 1600}));

TEST_F(Mail, TheChooserWantsAnExactCountAndItsBackKeyForgetsEveryPick) {
    OpenMail(kChoices);
    PressCaption("Collect");
    PressCaption("OK");
    EXPECT_TRUE(Toasts("Please pick 1."));
    Press("UIMailRewardSlot", 0);
    Press("UIMailRewardSlot", 1);
    EXPECT_TRUE(Toasts("You can't pick any more."));
    // Confirms the one pick that was accepted, which brings up the chooser for the second choice.
    PressCaption("OK");
    ASSERT_TRUE(Reach("UIMailSelectPopup"));
    Back();
    Settle();
    EXPECT_EQ(TopLayer(), "UIMailPopup");

    PressCaption("Collect");
    Pick(1);
    Pick(1);
    ASSERT_TRUE(Reach("UIItemPopup"));
    // The first option had been confirmed before the back key; had it been kept, gloves would be
    // held here.
    EXPECT_EQ(Held(kGloves), 0);
    EXPECT_EQ(Held(kFern), 2);
}

TEST_F(Mail, TheButtonWorksAgainAfterAFailedRequest) {
    const int gems = Held(kITEM_CASH);
    OpenMail(kWages);
    // The mail was opened before this swap, so the calls counted below are those of the Collect
    // button.
    const auto failing = std::make_shared<ScriptedFunctions>();
    failing->replies["mail"] = std::nullopt;
    const auto working = std::exchange(Outside().functions, failing);
    PressCaption("Collect");
    EXPECT_EQ(std::ranges::count(failing->calls, "mail", &ScriptedFunctions::Request::function), 1);
    // The mail's link opens even though collecting failed.
    EXPECT_EQ(Phone().openedLinks, std::vector<std::string>{"https://quillmoor.example/wages"});

    Outside().functions = working;
    PressCaption("Collect");
    EXPECT_EQ(Held(kITEM_CASH), gems + 20);
}

TEST_F(Mail, ASelectItemWithoutOptionsCancelsTheCollection) {
    // Turns gems into a choice item in the table itself, although SELECTITEM has no options for
    // code 200.
    const_cast<ItemData*>(TableManager::Instance().GetItemData(kITEM_CASH))->ITEM_TYPE = ItemData::kTYPE::Select;
    OpenMail(kExpiring);
    PressCaption("Collect");
    EXPECT_EQ(TakeLogged("SELECTITEM has no row 200"), 1);
    EXPECT_EQ(TopLayer(), "UIMailPopup");
    EXPECT_TRUE(Player().MAIL.front().HoldsRewards());
}

TEST_F(Mail, DeleteAllDropsWhatHasExpiredButNeedsACollectedMailToGoOn) {
    OpenMail(kNews);
    Back();
    // An hour away passes the end of mail 1. The opened news is no collected mail, so of 4 mails
    // only the expired one goes and 3 stay.
    Away(3600);
    Settle();
    Press("OnTouchDeleteAll");
    EXPECT_TRUE(Toasts("There is no collected mail to delete."));
    EXPECT_FALSE(ShowsText("Within the hour"));
    EXPECT_EQ(Player().MAIL.size(), 3u);
}

TEST_F(Mail, ReviewersDoNotSeeAnAdRemovalThatCameWithSomethingElse) {
    Data().ServerData()->REVIEW_VERSION = 6;
    OpenMail(kWages);
    // Wages also holds item 202, which gets no cell here, while the gems beside it stay.
    EXPECT_EQ(Cells(), (std::vector<std::pair<int, int>>{{kITEM_CASH, 20}}));
}

} // namespace
