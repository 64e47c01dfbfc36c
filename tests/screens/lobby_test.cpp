#include "base/format.h"
#include "data/network/network_manager.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "platform/ui/sprite.h"
#include "screens/ending/ui_ending.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/ui_lobby_nav.h"
#include "screens/lobby/ui_story_progress.h"
#include "story/story_manager.h"
#include "support/game/game_test.h"
#include "support/scripted_sdk.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

using namespace Quillmoor;
using Constants::kITEM_CASH;
using Pane = UILobbyNav::kSTATE;

namespace {

/// Lets the server answer, and then writes a JSON merge patch over each reply of one function.
struct ForgedReplies final : BackendFunctions {
    // Each call goes on to the real functions, and only the answer is touched. The name is
    // captured as a copy, so it is still there when the answer comes. The patch is read at that
    // moment too, and a failed call passes through as it is.
    void Call(const std::string& function, std::string text, Completion completion) override {
        real->Call(function, std::move(text), [=, this](std::optional<std::string> reply) {
            if (reply && function == forged) {
                Json node = Json::parse(*reply);
                node.merge_patch(Json::parse(patch));
                reply = node.dump();
            }
            completion(reply);
        });
    }

    // Must be set before the first call, since every call is passed on to it.
    std::shared_ptr<BackendFunctions> real;
    std::string forged, patch;
};

class Lobby : public GameTest {
protected:
    // Looked up afresh each time; the lobby must exist.
    static UILobby& Screen() { return *GameManager::Instance().GetObject<UILobby>(); }
    static float StripX() { return Screen().GetNode().Position().x; }

    // The way is centred on x = 0, and its sign gives the direction: -300 runs from 150 to -150,
    // to the left.
    void Swipe(float distance) {
        Drag({-distance / 2, 430}, {distance / 2, 430});
        Wait(0.5f);
    }

    /// Closes whatever lies over the lobby, and tells what it was, top first.
    std::vector<std::string> CloseGreetings() {
        std::vector<std::string> seen;
        // The limit of ten keeps a layer that refuses to close from holding the test for ever.
        while (seen.size() < 10 && Settle() && TopLayer() != "UILobby") {
            seen.push_back(TopLayer());
            // These two are closed by their own button; the back key leaves the attendance open.
            if (seen.back() == "UIAttendance" || seen.back() == "UIEpisodeRewardPopup")
                Press("OnTouchConfirm");
            else
                Back();
        }
        return seen;
    }
};

TEST_F(Lobby, ANewPlayerGoesStraightIntoTheStory) {
    ASSERT_TRUE(ReachTitle());
    Tap("OnTouchStart");
    bool sawLobby = false;
    ASSERT_TRUE(WaitUntil([&] {
        // Gathered at every poll, so a lobby that shows only in passing counts as well.
        sawLobby |= IsOpen("UILobby");
        return TopLayer() == "UIInputName";
    }));
    EXPECT_FALSE(sawLobby);
}

TEST_F(Lobby, ANewPlayerWhoseFirstEpisodeDoesNotStartSeesTheLobby) {
    ASSERT_TRUE(ReachTitle());
    const auto failing = std::make_shared<ScriptedFunctions>();
    failing->replies["story"] = std::nullopt;
    // Swapped only once the title is reached, so that everything before it is answered as usual
    // and the failure falls on the story request.
    Outside().functions = failing;
    Press("OnTouchStart");
    EXPECT_TRUE(Reach("UITutorial"));
    EXPECT_TRUE(IsOpen("UILobby"));
}

TEST_F(Lobby, GreetingsComeInOrderAndTheNoticesOnlyOnce) {
    ASSERT_TRUE(ReachTitle() && ClearEpisodesThrough(kPrologue));
    // With the prologue and the tutorial both cleared, Start leads to the lobby and its greetings.
    ASSERT_TRUE(Await([](Action done) { NetworkManager::Instance().ReqTutorialClear(std::move(done)); }));
    Press("OnTouchStart");
    auto seen = CloseGreetings();
    EXPECT_EQ(seen, (std::vector<std::string>{"UIAttendance", "UINotice", "UICurrencySalePopUp"}));

    // Back from an episode that pays a reward and begins a package's offer.
    Screen().Hide();
    ASSERT_TRUE(ClearEpisodesThrough(101));
    // Showing the screen again runs the greetings a second time, now with the reward and the offer
    // that episode 101 brought.
    Screen().Show();
    seen = CloseGreetings();
    EXPECT_EQ(std::ranges::count(seen, "UINotice"), 0);
    // On an empty list at() throws and fails the test here, before back() is called on nothing.
    EXPECT_EQ(seen.at(0), "UIEpisodeRewardPopup");
    EXPECT_EQ(seen.back(), "UIPackagePopup");
}

class LobbyGreetings : public Lobby, public testing::WithParamInterface<bool> {};

TEST_P(LobbyGreetings, WithoutNoticesOrInAReviewBuildTheSaleFollowsTheAttendance) {
    ASSERT_TRUE(ReachTitle() && ClearEpisodesThrough(kPrologue));
    ASSERT_TRUE(Await([](Action done) { NetworkManager::Instance().ReqTutorialClear(std::move(done)); }));
    // True makes this a review build by matching the versions, and false leaves an ordinary build
    // with no notices. The reference belongs to both branches.
    if (ServerData& server = *Data().ServerData(); GetParam())
        server.REVIEW_VERSION = Constants::kVERSION;
    else
        server.NOTICE.clear();
    Press("OnTouchStart");
    const auto seen = CloseGreetings();
    EXPECT_EQ(std::ranges::count(seen, "UINotice"), 0);
    const auto attendance = std::ranges::find(seen, "UIAttendance");
    // Something must follow the attendance, or attendance[1] would read past the end.
    ASSERT_LT(attendance + 1, seen.end());
    EXPECT_EQ(attendance[1], "UICurrencySalePopUp");
}

INSTANTIATE_TEST_SUITE_P(InAReviewBuild, LobbyGreetings, testing::Bool());

TEST_F(Lobby, TheReviewQuestionComesOnceAfterItsEpisode) {
    ASSERT_TRUE(ReachLobby(110));
    // Asks, notes whether the pop-up came, and closes it, so that the next question starts from a
    // bare lobby.
    const auto asks = [&] {
        Screen().Notify(UILobby::kNOTIFY::ShowReviewPopup);
        const bool isAsked = IsOpen("UICharacterPopup");
        CloseGreetings();
        return isAsked;
    };
    EXPECT_FALSE(asks());
    ASSERT_TRUE(ClearEpisodesThrough(112));
    EXPECT_TRUE(asks());
    EXPECT_FALSE(asks());
}

// The panes lie 800 apart on one strip, and its x tells which is in view. Swipes go between
// Closet, Lobby and Room; Mission and Diary, further out, are reached by button and left by
// button.
TEST_F(Lobby, ButtonsReachEveryPaneAndSwipesOnlyTheNearerTwo) {
    ASSERT_TRUE(ReachLobby());
    struct Step {
        const char* button;
        float swipe;
        Pane pane;
        float x;
    };
    // Each step starts where the last one ended, so the order matters. The first swipe, of 60, is
    // too short to turn the pane. The second, of -300, moves from the lobby at 0 to the room at
    // -800, and the third finds nothing beyond it.
    const Step steps[] = {{nullptr, 60, Pane::Lobby, 0},
                          {nullptr, -300, Pane::Room, -800},
                          {nullptr, -300, Pane::Room, -800},
                          {nullptr, 300, Pane::Lobby, 0},
                          {nullptr, 300, Pane::Closet, 800},
                          {nullptr, -300, Pane::Lobby, 0},
                          {"OnTouchMission", 0, Pane::Mission, 1600},
                          {nullptr, -300, Pane::Mission, 1600},
                          {"NavRoom", 0, Pane::Room, -800},
                          {"OnTouchDiary", 0, Pane::Diary, -1600},
                          {nullptr, -300, Pane::Diary, -1600},
                          {"NavLobby", 0, Pane::Lobby, 0}};
    for (const Step& step : steps) {
        // Gives the step's position in the array on a failure. This needs the loop variable to be
        // a reference, since a copy would lie outside the array.
        SCOPED_TRACE(&step - steps);
        if (step.button)
            Press(step.button);
        else
            Swipe(step.swipe);
        ASSERT_EQ(UILobbyNav::PaneInView(), step.pane);
        EXPECT_FLOAT_EQ(StripX(), step.x);
        EXPECT_EQ(IsOpen("UIStoryProgress"), step.pane == Pane::Lobby);
    }
}

TEST_F(Lobby, ViewModeClearsTheScreenUntilItIsTouched) {
    ASSERT_TRUE(ReachLobby(101));
    Press("OnTouchViewMode");
    Wait(2);
    EXPECT_EQ(Texts(), std::vector<std::string>());
    // Outside view mode this swipe would lead to the closet.
    Swipe(300);
    EXPECT_EQ(UILobbyNav::PaneInView(), Pane::Lobby);

    TapAt({});
    Wait(2);
    for (const char* control : {"OnTouchEnterStory", "OnTouchCash", "NavDiary", "UILobbyPackageIcon"})
        EXPECT_TRUE(CanTap(control)) << control;
}

TEST_F(Lobby, AnotherPaneBringsTheBarsBackFromViewMode) {
    ASSERT_TRUE(ReachLobby(101));
    ASSERT_TRUE(Tap("OnTouchViewMode"));
    // After 0.3 seconds the bars are still on their way out, which is the moment this test is
    // about.
    Wait(0.3f);
    // As a button does that is still under the finger while the bars slide away.
    UILobbyNav::Navigate(UILobbyNav::kNOTIFY::ShowDiary);
    Wait(2);
    EXPECT_EQ(UILobbyNav::PaneInView(), Pane::Diary);
    EXPECT_TRUE(Press("NavLobby") && CanTap("OnTouchEnterStory"));
}

TEST_F(Lobby, TheBarsComeBackThoughAnEpisodeStartsWhileViewModeEnds) {
    ASSERT_TRUE(ReachLobby());
    Press("OnTouchViewMode");
    Wait(2);
    TapAt({});
    Press("OnTouchEnterStory");
    Press("GiveUp");
    AnswerYes();
    DismissGreetings();
    // The slide back was cut short by the episode, yet the bar must stand at its resting place and
    // not where it was interrupted.
    EXPECT_EQ(GameManager::Instance().GetObject<UILobbyNav>()->GetNode().Position(), Vec3());
    EXPECT_TRUE(CanTap("OnTouchCash"));
}

TEST_F(Lobby, TheStoryButtonAndTheProgressBarFollowTheStory) {
    ASSERT_TRUE(ReachLobby(101));
    const auto barWidth = [] {
        Node& progress = GameManager::Instance().GetObject<UIStoryProgress>()->GetNode();
        return progress.Find("m_SpriteOfBar")->Get<Sprite>()->Width();
    };
    const auto& digits = Screen().GetNode().Find("Episode")->Children();
    // After 101 the next episode is the second, written as the digits 0 and 2 behind the first
    // child.
    EXPECT_EQ(digits[1]->Get<Sprite>()->SpriteName(), "imagefont_0");
    EXPECT_EQ(digits[2]->Get<Sprite>()->SpriteName(), "imagefont_2");
    EXPECT_TRUE(ShowsText("Reward 50"));
    // Multiplied before dividing, in whole numbers: 652 * 2 / 13 is 1304 / 13, cut to 100. With
    // one more episode it is 1956 / 13, cut to 150.
    EXPECT_EQ(barWidth(), 652 * 2 / 13);

    const auto advanceThrough = [&](int episode) {
        ClearEpisodesThrough(episode);
        // The lobby takes up the new progress when it is shown, and what that brings up is closed
        // again.
        Screen().Show();
        DismissGreetings();
    };
    advanceThrough(102);
    EXPECT_TRUE(ShowsText("Turning Point"));
    EXPECT_FALSE(ShowsText("Reward"));
    EXPECT_EQ(barWidth(), 652 * 3 / 13);
    Press("OnTouchEnterStory");
    EXPECT_EQ(TopLayer(), "UICharacterPopup") << "the uniform for it is not worn";
    Back();

    advanceThrough(118);
    EXPECT_TRUE(ShowsText("The Last Letter"));
    Press("OnTouchEnterStory");
    EXPECT_EQ(TopLayer(), "UIEnding");
}

TEST_F(Lobby, TheStoryButtonLeavesOnlyTheTopBarInItsStoryLook) {
    ASSERT_TRUE(ReachLobby());
    Press("OnTouchEnterStory");
    ASSERT_TRUE(WaitUntil([] { return StoryManager::Instance().IsPlay(); }));
    EXPECT_EQ(StoryManager::Instance().GetCurrentDirectionData()->INDEX, 101);
    EXPECT_FALSE(IsOpen("UILobby") || IsOpen("UILobbyNav"));
    // The top bar stays open with other controls: the story's setting can be pressed and the mail
    // cannot.
    EXPECT_TRUE(CanTap("StorySetting"));
    EXPECT_FALSE(CanTap("OnTouchMail"));
}

TEST_F(Lobby, AVideoPaysThenWaitsAndStopsAtTheDailyLimit) {
    ASSERT_TRUE(ReachLobby());
    const int gems = Held(kITEM_CASH);
    const auto watch = [&] {
        Press("UIRewardedAd");
        Wait(0.5f);
    };
    watch();
    EXPECT_EQ(Held(kITEM_CASH), gems + 20);
    EXPECT_TRUE(ShowsText(std::to_string(gems + 20)));
    // Whole texts are compared here, so a balance that merely contains 20 is not counted.
    EXPECT_EQ(std::ranges::count(Texts(), "20"), 1) << "the floating gain";
    EXPECT_TRUE(ShowsText("00:30"));

    watch();
    // The second press falls within the wait and must not start another video.
    EXPECT_EQ(Outside().script.ads.shows[AdKind::Rewarded], 1);

    // The wait also passes while another pane is in view.
    Press("NavRoom");
    Wait(30);
    Press("NavLobby");
    EXPECT_TRUE(ShowsText("Free"));
    EXPECT_EQ(std::ranges::count(Texts(), "20"), 0);

    // With the first video these make six tries, and five are paid. Each pause of 31 seconds
    // outlasts the wait of 30, so only the daily limit can stop the sixth.
    for (int i = 0; i < 5; ++i) {
        watch();
        Away(31);
    }
    EXPECT_EQ(Held(kITEM_CASH), gems + 5 * 20);
    EXPECT_EQ(Outside().script.ads.shows[AdKind::Rewarded], 5);
    EXPECT_FALSE(ShowsText("Free"));
}

TEST_F(Lobby, CountsFromAReplyShowNoDebtAndNoChangeBeyondWhatAnIntegerHolds) {
    ASSERT_TRUE(ReachLobby());
    const std::string before = std::to_string(Held(kITEM_CASH));
    const auto forger = std::make_shared<ForgedReplies>();
    // One step puts the forger in place and hands it the functions that stood there before.
    forger->real = std::exchange(Outside().functions, forger);
    forger->forged = "shop";
    // Watches one video whose reply claims the given balance and end of the wait, and returns the
    // texts on screen. The pause of 31 seconds lets an earlier wait run out, and the short wait at
    // the end leaves the floating change still in view.
    const auto watchWhileTheReplySays = [&](std::int64_t gems, std::int64_t videoEnd) {
        forger->patch =
            Format(R"({"ITEM": {"200": {"ITEM_CODE": 200, "QTY": {0}}}, "AD": {"SHOP_AD_EDDT": {1}}})", gems, videoEnd);
        Away(31);
        Press("UIRewardedAd");
        Wait(0.2f);
        return Texts();
    };

    std::vector<std::string> texts = watchWhileTheReplySays(INT_MIN, INT64_MIN);
    // A balance below zero is shown as 0, and the loss is what was really held, so the lowest
    // integer appears nowhere.
    EXPECT_EQ(std::ranges::count(texts, "0"), 1) << "the balance";
    EXPECT_EQ(std::ranges::count(texts, "-" + before), 1) << "the floating loss";
    EXPECT_EQ(std::ranges::count(texts, "-2147483648"), 0);
    EXPECT_TRUE(ShowsText("Free"));

    // The balance goes from 0 to 2147483647, so the gain is the same number and appears twice. The
    // 0 for the wait lies in the past and leaves the next video free.
    texts = watchWhileTheReplySays(INT_MAX, 0);
    EXPECT_EQ(std::ranges::count(texts, "2147483647"), 2) << "the balance and the floating gain";
    texts = watchWhileTheReplySays(INT_MIN, INT64_MAX);
    // The new balance counts as 0 before the change is worked out: 0 - 2147483647 still fits an
    // int, while INT_MIN - INT_MAX would overflow.
    EXPECT_EQ(std::ranges::count(texts, "-2147483647"), 1) << "the floating loss";
    EXPECT_EQ(Held(kITEM_CASH), 0);
    EXPECT_FALSE(ShowsText("Free")) << "a wait until the end of time";
}

TEST_F(Lobby, APackageIconCountsDownAndTheGridClosesItsGap) {
    ASSERT_TRUE(ReachLobby(101));
    // An offer runs for a day, so this leaves 3726 seconds, which is 1 hour, 2 minutes and 6
    // seconds. The check below leaves the last digit open, as some time passes on the way.
    Away(86400 - 3726);
    ASSERT_TRUE(ClearEpisodesThrough(105));
    Screen().Show();
    ASSERT_TRUE(DismissGreetings());
    EXPECT_TRUE(ShowsText("01:02:0"));
    const Vec2 firstPlace = FindTarget("UILobbyPackageIcon")->node->WorldPosition();
    // The node itself is kept, so that its place can be read again after the grid has moved it.
    const Ref<Node> second = FindTarget("UILobbyPackageIcon", 1)->node;

    Press("NavRoom");
    Away(3720);
    Press("NavLobby");
    // At most 6 seconds are left on return, so the offer ends while the lobby is in view.
    Wait(8);
    EXPECT_FALSE(FindTarget("UILobbyPackageIcon", 1));
    EXPECT_EQ(second->WorldPosition(), firstPlace);
}

TEST_F(Lobby, WhatTheTablesLackIsRefusedOrHiddenAndReportedOnce) {
    ASSERT_TRUE(ReachLobby());
    // Two presses against one logged line show that a gap is reported once and not at every press.
    const auto pressTwice = [&](const char* control) { return Press(control) && Press(control); };

    // No episode follows scene 99. The real number is put back at the end, before the next table
    // is tried.
    const int scene = std::exchange(Player().STORY.SCENE_NUMBER, 99);
    Screen().Notify(UILobby::kNOTIFY::UpdateStoryButton);
    EXPECT_FALSE(ShowsText("Reward 50"));
    ASSERT_TRUE(pressTwice("OnTouchEnterStory"));
    EXPECT_EQ(TopLayer(), "UILobby");
    EXPECT_FALSE(StoryManager::Instance().IsPlay());
    EXPECT_EQ(TakeLogged("no next episode"), 1);
    Player().STORY.SCENE_NUMBER = scene;

    auto& missions = const_cast<std::vector<MissionData>&>(TableManager::Instance().GetMissionDatas());
    // Takes the rows out and keeps them, and they return below so that the rest of the test has
    // its missions.
    const auto keptMissions = std::exchange(missions, {});
    ASSERT_TRUE(pressTwice("OnTouchMission"));
    EXPECT_EQ(UILobbyNav::PaneInView(), Pane::Lobby);
    EXPECT_EQ(TakeLogged("MISSION has no rows"), 1);
    missions = keptMissions;

    auto& episodes = const_cast<std::vector<DirectionData>&>(TableManager::Instance().GetDirectionData());
    const auto hidden = std::ranges::find(episodes, DirectionData::kTYPE::Hidden, &DirectionData::TYPE);
    ASSERT_NE(hidden, episodes.end());
    // With its kind changed no hidden ending is left, so the screen shows four slots, 0 to 3. The
    // row gets its kind back afterwards.
    hidden->TYPE = DirectionData::kTYPE::Main;
    GameManager::Instance().Push<UIEnding>(Constants::kTEMPLATE_UI_ENDING);
    ASSERT_TRUE(Reach("UIEnding"));
    Wait(0.5f);
    EXPECT_TRUE(FindTarget("UIEndingSlot", 3));
    EXPECT_FALSE(FindTarget("UIEndingSlot", 4));
    EXPECT_EQ(TakeLogged("no ending of the kind Hidden"), 1);
    hidden->TYPE = DirectionData::kTYPE::Hidden;
    EXPECT_TRUE(Press("OnTouchEsc"));
}

TEST_F(Lobby, ShortcutsLeadWhereTheySay) {
    ASSERT_TRUE(ReachLobby());
    EXPECT_FALSE(CanTap("MenuMail"));
    Press("MoveMenu");
    Wait(0.3f);
    // Goes back after each look, so the next shortcut is pressed from the lobby again.
    const auto leadsTo = [&](const char* control, const char* layer) {
        Press(control);
        EXPECT_EQ(TopLayer(), layer) << control;
        Back();
    };
    leadsTo("MenuMail", "UIMail");
    leadsTo("MenuSetting", "UISetting");
    Press("HideMenu");
    EXPECT_FALSE(CanTap("MenuMail"));
    leadsTo("OnTouchMail", "UIMail");
    leadsTo("OnTouchSetting", "UISetting");
    for (const char* count : {"OnTouchTicket", "OnTouchHint", "OnTouchCash"})
        leadsTo(count, "UIShop");

    const int gems = Held(kITEM_CASH);
    Outside().script.offerwall.balance = 40;
    Press("OnTouchOfferwall");
    // The 40 gems arrive some time after the press, so this waits for them.
    EXPECT_TRUE(WaitUntil([&] { return Held(kITEM_CASH) == gems + 40; }));

    Settle();
    // With nothing over the lobby the back key asks whether to leave the game, and yes quits it.
    Back();
    AnswerYes();
    EXPECT_TRUE(Phone().IsQuitting());
}

} // namespace
