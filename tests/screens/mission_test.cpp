/*
 * Plays deliveries from the lobby's mission pane: one is set out, runs down, is shortened or
 * exchanged, and pays. The confirm button both starts and collects, and the record's EDDT tells
 * the two apart, being zero while nothing is under way. Time is moved on by Away and Wait, so the
 * expected countdowns follow from the sum of both.
 */
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "platform/ui/sprite.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/mission/ui_mission.h"
#include "support/game/game_test.h"
#include "support/scripted_sdk.h"

using namespace Quillmoor;
using Constants::kITEM_CASH;

namespace {

// The sample's delivery takes 180 seconds. A video cuts 90 and 10 gems cut all; a change costs 5 gems.
class Mission : public GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(ReachLobby() && Press("NavMission")); }

    template <class T>
    static T& Part(std::string_view name) {
        return *GameManager::Instance().GetObject<UIMission>()->GetNode().Find(name)->Get<T>();
    }
    static float Gauge() { return Part<Sprite>("m_SpriteOfGuage").FillAmount(); }
    bool ShowsMissionName() { return ShowsText(BundleText(Data().GetCurrentMissionData()->MISSION_STRING)); }

    // Adds up the whole bag, so a test can see that a reward came without knowing which item it
    // was.
    static int AllHeld() {
        int count = 0;
        for (const ItemQtyData& item : Player().ITEM)
            count += item.QTY;
        return count;
    }
};

TEST_F(Mission, RunsDownOnScreenAndPaysWhenItsTimeIsUp) {
    const int first = Data().UserMissionData().INDEX;
    const int held = AllHeld();
    EXPECT_TRUE(ShowsMissionName());
    ASSERT_TRUE(Press("OnTouchConfirm"));
    EXPECT_NE(Player().MISSION.EDDT, 0);
    EXPECT_FALSE(CanTap("OnTouchConfirm") || CanTap("OnTouchChange"));

    // With the next second, 135 of 180 seconds have passed: 45 remain and the gauge stands at 135
    // / 180 = 0.75.
    Away(134);
    Wait(1);
    EXPECT_TRUE(ShowsText("00:00:4"));
    EXPECT_NEAR(Gauge(), 0.75f, 0.02f);

    // Covers the 45 seconds left, with two to spare.
    Wait(47);
    EXPECT_EQ(Gauge(), 1);
    ASSERT_TRUE(Press("OnTouchConfirm"));
    EXPECT_EQ(TopLayer(), "UIItemPopup");
    EXPECT_GT(AllHeld(), held);
    EXPECT_EQ(Player().MISSION.EDDT, 0);
    EXPECT_NE(Player().MISSION.INDEX, first);

    ASSERT_TRUE(DismissGreetings());
    EXPECT_TRUE(CanTap("OnTouchChange") && ShowsMissionName());
    EXPECT_EQ(Gauge(), 0);
}

TEST_F(Mission, ThatEndedWhileTheLobbyWasHiddenIsNotOfferedForShortening) {
    ASSERT_TRUE(Press("OnTouchConfirm"));
    // The 200 seconds outlast the delivery while the lobby is hidden, so it must find the end on
    // being shown again.
    GameManager::Instance().Hide<UILobby>();
    Away(200);
    GameManager::Instance().Show<UILobby>();
    ASSERT_TRUE(DismissGreetings());
    EXPECT_FALSE(CanTap("OnTouchReductionWithCash"));
    EXPECT_TRUE(CanTap("OnTouchConfirm"));
}

TEST_F(Mission, IsShortenedByOneVideoAtATimeAndByGemsAfterAQuestion) {
    ASSERT_TRUE(Press("OnTouchConfirm"));
    const std::int64_t end = Player().MISSION.EDDT;
    ASSERT_TRUE(Press("OnTouchReductionWithAd"));
    // The video takes time to play, so the new end is waited for.
    ASSERT_TRUE(WaitUntil([&] { return Player().MISSION.EDDT != end; }) && Settle());
    // EDDT is in milliseconds, so 90 seconds are 90'000. About 90 of the 180 remain, and the clock
    // has just dropped below 00:01:30.
    EXPECT_EQ(Player().MISSION.EDDT, end - 90'000);
    EXPECT_TRUE(ShowsText("00:01:2"));
    EXPECT_FALSE(ShowsText("Watch a video"));

    ASSERT_TRUE(Press("OnTouchReductionWithAd"));
    EXPECT_EQ(Speaker().Played().back(), "LOCK");
    Wait(31);
    // Still one showing: the press during the wait played the lock sound and no video. The offer
    // is back after 31 seconds.
    EXPECT_EQ(Outside().script.ads.shows[AdKind::Rewarded], 1);
    EXPECT_TRUE(ShowsText("Watch a video"));

    const int gems = Held(kITEM_CASH);
    ASSERT_TRUE(Press("OnTouchReductionWithCash") && AnswerNo());
    EXPECT_EQ(Held(kITEM_CASH), gems);
    ASSERT_TRUE(Press("OnTouchReductionWithCash") && AnswerYes());
    EXPECT_EQ(Held(kITEM_CASH), gems - 10);
    EXPECT_TRUE(WaitUntil([&] { return CanTap("OnTouchConfirm"); }, 2));
}

TEST_F(Mission, IsChangedForAVideoAndThenForGemsWhileTheNextVideoWaits) {
    const int first = Data().UserMissionData().INDEX;
    const int gems = Held(kITEM_CASH);
    ASSERT_TRUE(Press("OnTouchChange") && Press("OnTouchAd") && Reach("UILobby"));
    const int second = Player().MISSION.INDEX;
    EXPECT_NE(second, first);
    EXPECT_EQ(Held(kITEM_CASH), gems);

    ASSERT_TRUE(Press("OnTouchChange") && Press("OnTouchAd"));
    EXPECT_EQ(Speaker().Played().back(), "LOCK");
    EXPECT_FALSE(ShowsText("Watch a video"));

    // The refused video left the pop-up open, so gems can be paid from it directly.
    ASSERT_TRUE(Press("OnTouchCash"));
    EXPECT_FALSE(IsOpen("UIMissionChange"));
    EXPECT_NE(Player().MISSION.INDEX, second);
    EXPECT_EQ(Held(kITEM_CASH), gems - 5);
    EXPECT_TRUE(ShowsMissionName());
}

} // namespace
