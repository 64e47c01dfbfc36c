/*
 * Plays the popups inside a running game, with touches, typing and notifications, and judges them
 * by the layer on top, the texts shown and the player's data. Most tests first reach the title or
 * the lobby, then either push a popup directly or let the game open it. Outcomes that depend on
 * videos, the store or the phone are scripted through the fixture before the touch that needs
 * them. Popups, player and server data belong to the one game of a test, so a step starts from
 * whatever the step before left open or stored.
 */
#include "base/utf8.h"
#include "data/network/network_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "platform/ui/text_field.h"
#include "platform/ui/texture_widget.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/ui_lobby_nav.h"
#include "screens/popup/ui_character_popup.h"
#include "screens/popup/ui_input_name.h"
#include "screens/popup/ui_open_pop_up.h"
#include "story/story_manager.h"
#include "support/game/game_test.h"
#include "support/scripted_sdk.h"

using namespace Quillmoor;
using namespace Constants;

namespace {

// The answers of the character popup share this name, and the number given to Press picks one. In
// the critical warning 0 leads to the closet and 1 into the story; in the hint offer 0 plays the
// video and 1 opens the shop.
constexpr std::string_view kAnswer = "UICustomButton";

class GamePopups : public GameTest {
protected:
    // The popup is pushed first because the question reaches it as a notification to the layer of
    // that type. The wait gives it time to come up before a test reads or touches it.
    void Ask(UICharacterPopup::kNOTIFY question) {
        GameManager::Instance().Push<UICharacterPopup>(kTEMPLATE_UI_POPUP_CHARACTER);
        GameManager::Instance().Notify<UICharacterPopup>(question);
        Wait(0.3f);
    }

    /// Enters the lobby with the first main episode just cleared.
    bool ReachEpisodeReward() {
        if (!ReachLobby() || !ClearEpisodesThrough(101))
            return false;
        // The lobby is already open when the episode is cleared, so it has to be told to look for
        // a reward.
        GameManager::Instance().Notify<UILobby>(UILobby::kNOTIFY::CheckEpisodeReward);
        return Reach("UIEpisodeRewardPopup");
    }
};

// One popup serves the whole test: refused names leave it on top, and allowed ones are answered
// with no, which leads back to the field. Only the last name is confirmed, so the callback must
// run exactly once.
TEST_F(GamePopups, ANameIsOneWordAndIsSentTrimmedOnceConfirmed) {
    ASSERT_TRUE(ReachTitle());
    int closings = 0;
    GameManager::Instance().Push<UIInputName>(kTEMPLATE_UI_POPUP_INPUT_NAME, [&] { ++closings; });
    const auto submit = [this](std::string_view name) {
        Wait(3);
        // Emptied first, so that each name is judged alone and not as an addition to the one
        // before.
        TextField::Open()->SetValue("");
        Type(name);
        Wait(0.5f);
    };

    // The first entries are empty or blank names, two words, a hyphen, text markup, a symbol,
    // brackets, direction controls, a single character that draws a whole phrase, and the wide
    // space.
    const char* const refused[] = {
        "", "   ", "Wren Ash", "Wren-Ash", "[b]Wren", "Wren\u2665", "(\uC774)\uAC00", "\u202EWren", "\uFDFD", "\u200F",
        "\u3000",
        // Hangul fillers and other characters drawn as nothing, alone, at the end or after a letter as a mark would be
        "\u3164", "Wren\u3164", "\uFFA0", "\u115F\u1160", "Wren\uFE0F", "Wren\u034F", "Wren\u200D",
        // a mark with no letter before it, and a column of marks on one letter
        "\u0301", "7\u0301", "x\u0301\u0301\u0301\u0301\u0301"};
    for (const char* name : refused) {
        submit(name);
        EXPECT_EQ(TopLayer(), "UIInputName") << name;
        EXPECT_TRUE(ShowsText(LocalText(10031))) << name;
        // Another layer on top means that the name was taken and the question is open. Saying no
        // brings the field back, so one failure does not spoil the names that follow.
        if (TopLayer() != "UIInputName")
            AnswerNo();
    }
    // Long vowel and iteration marks, a title-case letter, accents typed after their letters (thirteen typed, eleven
    // once composed), a name longer than the field, and scripts whose letters carry their vowels as marks, up to four
    // on one letter.
    const std::pair<const char*, const char*> allowed[] = {
        {"Zoë2", "Zoë2"},
        {"하늘", "하늘"},
        {"Женя", "Женя"},
        {"ルーシー", "ルーシー"},
        {"佐々木", "佐々木"},
        {"\u01C5emal", "\u01C5emal"},
        {"Jose\u0301", "Jos\u00E9"},
        {"Be\u0301ne\u0301dictine", "B\u00E9n\u00E9dictine"},
        {"Mariadelcarmen", "Mariadelcarm"},                                   // the field takes twelve
        {"\u0905\u0928\u093F\u0932", "\u0905\u0928\u093F\u0932"},             // अनिल
        {"\u0BA4\u0BAE\u0BBF\u0BB4\u0BCD", "\u0BA4\u0BAE\u0BBF\u0BB4\u0BCD"}, // தமிழ்
        {"\u0E2A\u0E21\u0E28\u0E31\u0E01\u0E14\u0E34\u0E4C",
         "\u0E2A\u0E21\u0E28\u0E31\u0E01\u0E14\u0E34\u0E4C"}, // สมศักดิ์
        {"\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F",
         "\u0645\u064F\u062D\u064E\u0645\u064E\u0651\u062F"},                 // مُحَمَّد
        {"\u1000\u103B\u1031\u102C\u103A", "\u1000\u103B\u1031\u102C\u103A"}, // ကျော်
    };
    // The question must quote the name as it would be stored, not as it was typed: "Jose" plus an
    // accent is five code points typed and four confirmed. The Arabic pair differs only in the
    // order of two marks on one letter, which composing puts into canonical order.
    for (const auto& [typed, confirmed] : allowed) {
        submit(typed);
        EXPECT_TRUE(ShowsText(LocalText(10032, confirmed))) << typed;
        AnswerNo();
    }
    // Neither the refusals nor this Back may store a name or run the callback. The popup also
    // stays, since its field is used again below.
    Back();
    EXPECT_EQ(Player().NAME, "");
    EXPECT_EQ(closings, 0);

    // Blanks at the ends are cut off, the wide one included, while a blank between two words was
    // refused above.
    TextField::Open()->SetValue(" Wren\u3000");
    Press("Submit");
    AnswerYes();
    EXPECT_EQ(Player().NAME, "Wren");
    EXPECT_EQ(closings, 1);
}

// Feeds the field single code points, so its limit of twelve has to be applied while a letter may
// still receive marks. Each name is then confirmed, and the stored name is compared as a whole.
TEST_F(GamePopups, ANameTypedKeyByKeyIsCountedInLettersAndStoredWhole) {
    ASSERT_TRUE(ReachTitle());
    // What a keyboard sends: each code point on its own, a mark after its letter.
    const auto typeKeys = [this](std::string_view text) {
        while (!text.empty()) {
            // Next takes one code point off the front of the text, which is what ends the loop.
            const char32_t code = Utf8::Next(text);
            Send({.kind = InputEvent::Kind::Text, .text = Utf8::Encode({&code, 1})});
        }
        Send({.kind = InputEvent::Kind::Key, .key = InputEvent::Key::Enter});
    };
    // In the second pair the mark belongs to the thirteenth letter, so it must go with that letter
    // and not settle on the l before it. In the third, three blanks and eleven letters make
    // fourteen characters, yet the name arrives whole, so leading blanks use up none of the twelve
    // places.
    const std::pair<const char*, const char*> names[] = {
        // twelve letters, the last with a mark that has no composed form, and thirteen, whose last is not taken
        {"abcdefghijkn\u0308", "abcdefghijkn\u0308"},
        {"abcdefghijkln\u0308", "abcdefghijkl"},
        {"\u3000\u3000\u3000Alexandrina", "Alexandrina"},
        // eight letters in thirteen code points, a joiner after a virama, and a non-joiner between two letters
        {"\u0B9A\u0BC1\u0BAA\u0BCD\u0BAA\u0BBF\u0BB0\u0BAE\u0BA3\u0BBF\u0BAF\u0BAE\u0BCD",
         "\u0B9A\u0BC1\u0BAA\u0BCD\u0BAA\u0BBF\u0BB0\u0BAE\u0BA3\u0BBF\u0BAF\u0BAE\u0BCD"},
        {"\u0DC1\u0DCA\u200D\u0DBB\u0DD2\u0DBA\u0DCF\u0DB1\u0DD2",
         "\u0DC1\u0DCA\u200D\u0DBB\u0DD2\u0DBA\u0DCF\u0DB1\u0DD2"},
        {"\u0639\u0644\u06CC\u200C\u0627\u06A9\u0628\u0631", "\u0639\u0644\u06CC\u200C\u0627\u06A9\u0628\u0631"},
    };
    for (const auto& [typed, stored] : names) {
        // The counter belongs to this round's popup, so a second run of the callback, or none,
        // shows up against the name that caused it.
        int closings = 0;
        GameManager::Instance().Push<UIInputName>(kTEMPLATE_UI_POPUP_INPUT_NAME, [&] { ++closings; });
        Wait(3);
        typeKeys(typed);
        Wait(0.5f);
        EXPECT_TRUE(ShowsText(LocalText(10032, stored))) << typed;
        EXPECT_TRUE(AnswerYes() && Settle()) << typed;
        EXPECT_EQ(closings, 1) << typed;
        EXPECT_EQ(Player().NAME, stored) << typed;
    }
}

// Calls the network manager directly, past the field and its own checks, to show that the server
// refuses such names by itself.
TEST_F(GamePopups, TheServerTurnsDownANameThatTheFieldWouldRefuse) {
    ASSERT_TRUE(ReachTitle());
    int accepted = 0, refused = 0;
    for (const char* name : {"[ff0000]Red", "\u202EWren", "\u200F"}) {
        // The first callback is for acceptance, the second for refusal. Each request is settled
        // before the next is sent, so the three refusals are counted one by one.
        NetworkManager::Instance().ReqInputName(
            name, [&] { ++accepted; }, [&] { ++refused; });
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(TakeLogged("The server refused a request with code 1001"), 3);
    EXPECT_EQ(refused, 3);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(Player().NAME, "");
}

// Until two seconds have passed the popup offers no plain reward, and Back does not close it
// either. The waits look just before and just after that moment: 1.8 seconds, then 1.8 + 0.3 =
// 2.1.
TEST_F(GamePopups, ThePlainEpisodeRewardIsOfferedAfterTwoSeconds) {
    ASSERT_TRUE(ReachEpisodeReward());
    const int gems = Held(kITEM_CASH);
    EXPECT_TRUE(ShowsText("Episode 1 complete"));
    Back();
    Wait(1.8f);
    EXPECT_FALSE(CanTap("OnTouchConfirm"));
    Wait(0.3f);

    EXPECT_TRUE(TapText("Take 50 Gems"));
    EXPECT_TRUE(Reach("UILobby"));
    EXPECT_EQ(Held(kITEM_CASH), gems + 50);
    // Once taken, the reward must not be on offer again for the same episode.
    EXPECT_FALSE(Data().IsEarnEpisodeReward());
}

// A video closed early leaves the popup open and pays nothing, so the player can try again.
TEST_F(GamePopups, OnlyAVideoWatchedToItsEndRaisesTheEpisodeReward) {
    ASSERT_TRUE(ReachEpisodeReward());
    const int gems = Held(kITEM_CASH);
    Outside().script.ads.outcome = ScriptedAds::Outcome::ClosedEarly;
    Press("OnTouchAd");
    Wait(3);
    EXPECT_EQ(TopLayer(), "UIEpisodeRewardPopup");

    Outside().script.ads.outcome = ScriptedAds::Outcome::Watched;
    Press("OnTouchAd");
    EXPECT_TRUE(Reach("UILobby"));
    // The gems are compared with the count from before both videos: 100 in all, twice the plain
    // 50, and nothing for the one closed early.
    EXPECT_EQ(Held(kITEM_CASH), gems + 100);
}

// Takes both ways out of the warning in turn. The first answer ends in the closet pane, so the
// test goes back to the lobby pane, where entering the story brings the warning up again.
TEST_F(GamePopups, TheWarningBeforeACriticalEpisodeLeadsToTheClosetOrIntoTheStory) {
    ASSERT_TRUE(ReachLobby(102));
    Press("OnTouchEnterStory");
    ASSERT_TRUE(Reach("UICharacterPopup"));
    EXPECT_TRUE(ShowsText("Moor Oilskins"));
    Press(kAnswer, 0);
    Wait(1);
    EXPECT_EQ(UILobbyNav::PaneInView(), UILobbyNav::kSTATE::Closet);

    GameManager::Instance().Notify<UILobbyNav>(UILobbyNav::kNOTIFY::ShowLobby);
    Wait(1);
    Press("OnTouchEnterStory");
    Press(kAnswer, 1);
    ASSERT_TRUE(WaitUntil([] { return StoryManager::Instance().IsPlay(); }));
    EXPECT_EQ(StoryManager::Instance().GetCurrentDirectionData()->INDEX, 104);
}

// The same notification must give two different texts, so the warning has to follow from how far
// the player has come. Back closes each popup before the next question is asked.
TEST_F(GamePopups, EachCriticalEpisodeHasItsOwnWarning) {
    ASSERT_TRUE(ReachTitle());
    for (const auto& [episode, uniform] : {std::pair{109, "Archive Gown"}, {112, "Lantern Festival Coat"}}) {
        ASSERT_TRUE(ClearEpisodesThrough(episode));
        Ask(UICharacterPopup::kNOTIFY::Critical);
        EXPECT_TRUE(ShowsText(uniform));
        Back();
    }
}

// Opening the store is not enough: the popup stays and REVIEW remains 0 until the player has been
// away and comes back.
TEST_F(GamePopups, AReviewCountsOnlyOnTheReturnFromTheStore) {
    ASSERT_TRUE(ReachLobby());
    Ask(UICharacterPopup::kNOTIFY::Review);
    Press(kAnswer, 0);
    Wait(1);
    EXPECT_EQ(Phone().openedLinks, std::vector{ServerAddress() + "/other/store.html"});
    EXPECT_EQ(TopLayer(), "UICharacterPopup");
    EXPECT_EQ(Player().REVIEW, 0);

    Away(20);
    EXPECT_TRUE(Reach("UILobby"));
    EXPECT_NE(Player().REVIEW, 0);
}

TEST_F(GamePopups, TheHintOfferStaysWhenItsVideoFailsAndAlsoLeadsToTheShop) {
    ASSERT_TRUE(ReachLobby());
    Ask(UICharacterPopup::kNOTIFY::Hint);
    Outside().script.ads.outcome = ScriptedAds::Outcome::FailsToDisplay;
    Press(kAnswer, 0);
    // The failure is reported some time after the touch, so the message is waited for. The popup
    // must outlast it, or the second answer could not be touched.
    EXPECT_TRUE(WaitUntil([&] { return ShowsText(BundleText(7507)); }));
    EXPECT_EQ(TopLayer(), "UICharacterPopup");

    Press(kAnswer, 1);
    EXPECT_EQ(TopLayer(), "UIShop");
    // The shop replaces the offer; it does not open over it.
    EXPECT_FALSE(IsOpen("UICharacterPopup"));
}

// Checks the condition for the banner one change at a time, then the banner itself. With the
// notice as the server sends it, the condition is false.
TEST_F(GamePopups, ThePromotionBannerShowsItsNoticeOnceAndNeverUnderReview) {
    ASSERT_TRUE(ReachTitle());
    EXPECT_FALSE(UIOpenPopUp::IsCondition());

    ServerData& server = *Data().ServerData();
    server.NOTICE.back().IMAGE_PATH += "?Kestrova";
    // Puts the running version under review and keeps the old value. The notice already qualifies
    // here, so only the review holds the banner back, as the next check shows once the value is
    // restored.
    const int reviewed = std::exchange(server.REVIEW_VERSION, kVERSION);
    EXPECT_FALSE(UIOpenPopUp::IsCondition());
    server.REVIEW_VERSION = reviewed;
    EXPECT_TRUE(UIOpenPopUp::IsCondition());

    GameManager::Instance().Push<UIOpenPopUp>(kTEMPLATE_UI_NOTICE_POPUP);
    // Pushing the popup is what uses up its one showing; it is still open at this point.
    EXPECT_FALSE(UIOpenPopUp::IsCondition());
    // The picture is loaded after the popup opens, so its texture is null at first and has to be
    // waited for.
    const auto* picture = GameManager::Instance().GetObject<UIOpenPopUp>()->GetNode().GetInChildren<TextureWidget>();
    EXPECT_TRUE(WaitUntil([&] { return picture->GetTexture() != nullptr; }));
    Press("OpenUrl");
    EXPECT_EQ(TopLayer(), "UITitle");
    EXPECT_EQ(Phone().openedLinks, std::vector{server.NOTICE.back().AOS_URL});
}

} // namespace
