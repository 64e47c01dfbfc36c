// What the screens show when a call was done but its reply never came, and the record was fetched again.

#include "data/network/network_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text_field.h"
#include "screens/closet/ui_closet.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/ui_lobby_nav.h"
#include "screens/lobby/ui_story_progress.h"
#include "screens/mail/ui_mail_popup.h"
#include "screens/room/ui_room.h"
#include "story/story_manager.h"
#include "support/game/game_test.h"

using namespace Quillmoor;
using Constants::kITEM_CASH;

namespace {

// The codes recur as text further down: the gift tray's nodes are pressed as C_501 and P_503, and
// the worn costume's skin is named 401. A changed code needs its text changed with it.
constexpr int kCake = 501, kCompass = 503, kOilskins = 401, kTwoTickets = 316;
constexpr int kBeforeFirstNight = 105;

class AfterALostReply : public GameTest {
protected:
    // Takes the options by value so that a derived fixture can add to the player's bag; the relay
    // is switched on whatever they say.
    explicit AfterALostReply(GameOptions options = {}) : GameTest(WithRelay(std::move(options))) {}

    // Both lookups are dereferenced unchecked, so T's layer must exist and hold a node of that
    // name. The tests look the node up afresh for each reading instead of keeping the reference.
    template <class T>
    static Node& Part(std::string_view name) {
        return *GameManager::Instance().GetObject<T>()->GetNode().Find(name);
    }
    /// Rowan's, in the first room.
    static float Trust() { return Part<UIRoom>("m_SpriteOfGauge").Get<Sprite>()->FillAmount(); }

private:
    // Static because it runs while the GameTest base is still waiting to be built, when the
    // fixture has no members to use.
    static GameOptions WithRelay(GameOptions options) {
        options.relay = true;
        return options;
    }
};

TEST_F(AfterALostReply, TheDeliveryShowsItUnderWayThenDoneAndCollectsIt) {
    ASSERT_TRUE(ReachLobby() && Press("NavMission"));
    ASSERT_TRUE(LoseTheReplyWhile("mission", [&] { return Press("OnTouchConfirm"); }));
    // EDDT is zero while no delivery is under way, so a nonzero value shows that the start took
    // effect although its reply was lost.
    EXPECT_NE(Player().MISSION.EDDT, 0);
    EXPECT_FALSE(CanTap("OnTouchChange")) << "no more Set out or Change";
    EXPECT_TRUE(CanTap("OnTouchReductionWithCash"));
    // Part of the countdown is enough, since its seconds move on between the press and this check;
    // 00:02:59, for one, contains it.
    EXPECT_TRUE(ShowsText("00:0"));

    const int gems = Held(kITEM_CASH);
    ASSERT_TRUE(LoseTheReplyWhile("mission", [&] { return Press("OnTouchReductionWithCash") && AnswerYes(); }));
    // The exact difference would also expose a call made twice: two charges of 10 would leave 20
    // gems fewer.
    EXPECT_EQ(Held(kITEM_CASH), gems - 10);
    EXPECT_TRUE(WaitUntil([&] { return CanTap("OnTouchConfirm"); }, 2)) << "as after the shortcut's own reply";
    EXPECT_FALSE(CanTap("OnTouchReductionWithCash") || CanTap("OnTouchReductionWithAd"));
    // The button that set the delivery out now collects it, and EDDT goes back to zero once the
    // reward is taken.
    ASSERT_TRUE(Press("OnTouchConfirm") && Reach("UIItemPopup"));
    EXPECT_EQ(Player().MISSION.EDDT, 0);
}

class RoomAfterALostReply : public AfterALostReply {
protected:
    // The compass has to be added, while the bag already holds one cake, as the test's own
    // assertion checks.
    RoomAfterALostReply() : AfterALostReply({.extraItems = {{kCompass, 1}}}) {}
};

TEST_F(RoomAfterALostReply, AGiftLeavesTheTrayRaisesTheTrustAndIsThanked) {
    ASSERT_TRUE(ReachLobby() && Press("NavRoom") && Press("UIRoomSlot") && Reach("UIRoomInfo"));
    ASSERT_EQ(Held(kCake), 1);
    // Read from the gauge as drawn, not from the record, so that the later comparison fails if the
    // record changed but the screen did not.
    const float before = Trust();
    ASSERT_TRUE(LoseTheReplyWhile("story", [&] { return Press("C_501"); }));
    EXPECT_EQ(Held(kCake), 0);
    EXPECT_EQ(TopLayer(), "UIFavorEffect");
    EXPECT_GT(Trust(), before);
    ASSERT_TRUE(Reach("UIRoomInfo"));
    // The only cake has been given, so its place in the tray must no longer take a tap.
    EXPECT_FALSE(CanTap("C_501"));

    ASSERT_TRUE(LoseTheReplyWhile("story", [&] { return Press("P_503"); }));
    EXPECT_TRUE(WaitUntil([] { return StoryManager::Instance().IsPlay(); })) << "the compass's own story";
    EXPECT_EQ(Held(kCompass), 0);
}

TEST_F(AfterALostReply, AStoryResetFromTheSettingsShowsInTheLobbyAndTheRemindersCallNoOne) {
    // Starting at 101 and giving the cake lift both the story's progress and the trust above where
    // a reset puts them. Without that, neither could be seen to fall.
    ASSERT_TRUE(ReachLobby(101) && Press("NavRoom") && Press("UIRoomSlot") && Press("C_501") && Reach("UIRoomInfo"));
    Back();
    ASSERT_TRUE(Press("NavLobby") && Press("OnTouchSetting") && Reach("UISetting"));
    const float trust = Trust();
    const float progress = Part<UIStoryProgress>("m_SpriteOfBar").Get<Sprite>()->Width();

    (void)Relay().TakeCalls();
    // The calls noted so far have just been taken away, so the list can hold only what these two
    // presses send.
    ASSERT_TRUE(Press("OnTouchPush") && Press("OnTouchPush"));
    EXPECT_TRUE(Relay().TakeCalls().empty()) << "the reminders are the device's alone";

    ASSERT_TRUE(LoseTheReplyWhile("story", [&] { return Press("OnTouchReset") && AnswerYes(); }));
    // Asserted first because the gauges below could not be expected to fall unless the record
    // itself was reset.
    ASSERT_EQ(Player().STORY.SCENE_NUMBER, 0);
    // The settings are still open here, so the room's gauge and the lobby's bar must have been
    // redrawn without anyone returning to them.
    EXPECT_LT(Trust(), trust);
    EXPECT_LT(Part<UIStoryProgress>("m_SpriteOfBar").Get<Sprite>()->Width(), progress);
    Back();
    ASSERT_TRUE(Reach("UILobby"));
    EXPECT_FALSE(ShowsText(BundleText(1520, 50))) << "the prologue has no reward badge";
}

TEST_F(AfterALostReply, TheClosetWearsTheCostume) {
    ASSERT_TRUE(ReachLobby());
    // Bought through an ordinary call whose reply arrives, so that wearing the costume is the one
    // step that loses its reply.
    ASSERT_TRUE(Await([](Action done) { NetworkManager::Instance().ReqPurchase(kOilskins, std::move(done)); }));
    ASSERT_TRUE(Press("NavCloset") && Press("Wearer", 0));
    ASSERT_TRUE(LoseTheReplyWhile("user", [&] { return TapText("Wear"); }));
    EXPECT_EQ(Data().GetUserCostumeState(1), kOilskins);
    // The record alone would not show that the screen followed it, so the figure's skin is checked
    // too; it bears the costume's code, 401, as text.
    const Node& figure = GameManager::Instance().GetObject<UICloset>()->GetNode();
    EXPECT_EQ(figure.GetInChildren<SkeletonAnimation>()->SkinName(), "401");
}

TEST_F(AfterALostReply, TheMailPopupOffersToDeleteTheCollectedMail) {
    ASSERT_TRUE(ReachLobby());
    ASSERT_TRUE(Await([](Action done) { NetworkManager::Instance().ReqPurchase(kTwoTickets, std::move(done)); }));
    ASSERT_TRUE(Press("OnTouchMail") && Press("UIMailSlot") && Reach("UIMailPopup"));
    // Finds the label again at each call, so the second reading gives the caption after the mail
    // was collected.
    const auto button = [] { return Part<UIMailPopup>("OnTouch").GetInChildren<Label>()->Text(); };
    ASSERT_EQ(button(), "Collect");
    ASSERT_TRUE(LoseTheReplyWhile("mail", [&] { return Press("OnTouch"); }));
    // The box lists the last mail first, so the slot pressed above belongs to the last entry of
    // the record.
    EXPECT_NE(Player().MAIL.back().OBTAIN_DT, 0);
    EXPECT_EQ(button(), "Delete");
}

class DiaryAfterALostReply : public AfterALostReply {
protected:
    // One each of the nine codes 700 to 708 fills the puzzle. The two extra copies of 700 and the
    // two of 701 make the 4 spares that the test starts from.
    DiaryAfterALostReply()
        : AfterALostReply(
              {.extraItems = {
                   {700, 3}, {701, 3}, {702, 1}, {703, 1}, {704, 1}, {705, 1}, {706, 1}, {707, 1}, {708, 1}}}) {}
};

TEST_F(DiaryAfterALostReply, ThePuzzleShowsTheSparesTradedAndTheRewardTaken) {
    ASSERT_TRUE(ReachLobby() && Press("NavDiary") && Press("OnTouchPuzzle"));
    ASSERT_TRUE(ShowsText("Spare scraps: 4"));
    ASSERT_TRUE(LoseTheReplyWhile("user", [&] { return Press("OnTouchExchangePuzzle"); }));
    // One trade uses up 3 of the 4 spares. A trade sent again after the lost reply could not leave
    // 1.
    EXPECT_TRUE(ShowsText("Spare scraps: 1"));

    // The zoom must be shut before the reward is taken, or finding it open afterwards would prove
    // nothing.
    ASSERT_FALSE(CanTap("OnTouchPuzzleZoom"));
    ASSERT_TRUE(LoseTheReplyWhile("user", [&] { return Press("OnTouchPuzzleReward"); }));
    EXPECT_NE(Player().PUZZLE_REWARD_DT, 0);
    EXPECT_TRUE(CanTap("OnTouchPuzzleZoom")) << "the finished picture";
}

/// A pop-up whose call was done closes, as that call's reply would have closed it, and what it led to shows.
struct DoneUnseen {
    // Becomes the end of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    std::string name;
    std::string popup;
    // Leads from a newly started game to the pop-up; returning false stops the test before any
    // reply is lost.
    std::function<bool(RunningGame&)> open;
    // The server function whose reply gets lost, which must be the one that act calls.
    std::string function;
    std::function<bool(RunningGame&)> act;
    std::function<bool(RunningGame&)> isShown;
};

// GoogleTest finds this by its argument's type and prints the row's name instead of the bytes of
// the struct.
void PrintTo(const DoneUnseen& example, std::ostream* out) {
    *out << example.name;
}

// Uses WithParamInterface, not TestWithParam, because the fixture already has GoogleTest's Test as
// a base through GameTest.
class APopupAfterALostReply : public AfterALostReply, public testing::WithParamInterface<DoneUnseen> {};

TEST_P(APopupAfterALostReply, ClosesAndWhatItsCallDidShows) {
    const DoneUnseen& example = GetParam();
    RunningGame& game = *this;
    ASSERT_TRUE(example.open(game) && Reach(example.popup));
    ASSERT_TRUE(LoseTheReplyWhile(example.function, [&] { return example.act(game); }));
    // Checked before isShown runs, since several rows go on to other screens there and could close
    // the pop-up themselves.
    EXPECT_FALSE(IsOpen(example.popup));
    EXPECT_TRUE(example.isShown(game));
}

bool ShowsMissionName(RunningGame& game) {
    const MissionData* mission = DataManager::Instance().GetCurrentMissionData();
    return mission && game.ShowsText(BundleText(mission->MISSION_STRING));
}

// The prefix is left empty, so only the row's name, given by the function at the end, tells the
// tests apart.
INSTANTIATE_TEST_SUITE_P(
    , APopupAfterALostReply,
    testing::Values(
        DoneUnseen{"MissionChange", "UIMissionChange",
                   [](RunningGame& game) {
                       return game.ReachLobby() && game.Press("NavMission") && game.Press("OnTouchChange");
                   },
                   "mission", [](RunningGame& game) { return game.Press("OnTouchCash"); },
                   [](RunningGame& game) { return ShowsMissionName(game) && game.CanTap("OnTouchConfirm"); }},
        DoneUnseen{"CostumePurchase", "UIClosetPopup",
                   [](RunningGame& game) {
                       return game.ReachLobby() && game.Press("NavCloset") && game.Press("Wearer", 0) &&
                              game.TapText("Moor Oilskins");
                   },
                   "shop", [](RunningGame& game) { return game.Press("Buy"); },
                   [](RunningGame& game) {
                       return DataManager::Instance().GetItemQty(kOilskins) == 1 && game.ShowsText("Wear");
                   }},
        DoneUnseen{"NightAlone", "UISpecialSelector",
                   [](RunningGame& game) {
                       return game.ReachLobby(kBeforeFirstNight) && game.Press("OnTouchEnterStory") &&
                              game.Press("UIRoomSlot");
                   },
                   "story", [](RunningGame& game) { return game.TapText("Spend the night alone"); },
                   [](RunningGame& game) {
                       // The order counts: && stops at the first failure, so the pane and its
                       // texts are looked at only once the lobby has been reached.
                       return DataManager::Instance().UserStoryData()->SCENE_NUMBER == 4 && game.Reach("UILobby") &&
                              UILobbyNav::PaneInView() == UILobbyNav::kSTATE::Lobby && game.ShowsText("Episode") &&
                              !game.CanTap("OnTouchSpecialAlone");
                   }},
        DoneUnseen{
            "EpisodeReward", "UIEpisodeRewardPopup",
            [](RunningGame& game) {
                if (!game.ReachLobby() || !game.ClearEpisodesThrough(101))
                    return false;
                // The lobby is already up when the episodes are cleared, so it is told to look for
                // the reward, and the wait gives the pop-up time to come.
                GameManager::Instance().Notify<UILobby>(UILobby::kNOTIFY::CheckEpisodeReward);
                game.Wait(2.5f);
                return true;
            },
            "story", [](RunningGame& game) { return game.Press("OnTouchConfirm"); },
            [](RunningGame& game) { return !DataManager::Instance().IsEarnEpisodeReward() && game.Reach("UILobby"); }},
        DoneUnseen{"Name", "UIInputName",
                   [](RunningGame& game) {
                       if (!game.ReachTitle() || !game.Press("OnTouchStart") || !game.Reach("UIInputName"))
                           return false;
                       // The open field is used unchecked, so the name screen has to be reached
                       // first.
                       TextField::Open()->SetValue("Wren");
                       return true;
                   },
                   "story", [](RunningGame& game) { return game.Press("Submit") && game.AnswerYes(); },
                   [](RunningGame& game) {
                       return DataManager::Instance().UserData()->NAME == "Wren" && game.Reach("UIStoryOption");
                   }}),
    [](const testing::TestParamInfo<DoneUnseen>& info) { return info.param.name; });

} // namespace
