/*
 * Opens the attendance pop-up over the title and plays a claim against the server, reading the
 * outcome from the purse, the player's row index, the log and the layers. The fixture pushes the
 * pop-up itself and hands it the action that is to run on closing. Time moves by whole days
 * between claims.
 */
#include "data/network/network_manager.h"
#include "framework/bundles/bundle_manager.h"
#include "framework/layers/game_manager.h"
#include "screens/attendance/ui_attendance.h"
#include "support/game/game_test.h"
#include "support/scripted_sdk.h"

using namespace Quillmoor;
using Constants::kITEM_CASH;

namespace {

class Attendance : public GameTest {
protected:
    void Open(Action onClosed = {}) {
        GameManager::Instance().Push<UIAttendance>(Constants::kTEMPLATE_UI_ATTENDANCE, std::move(onClosed));
        Wait(0.3f);
    }
};

TEST_F(Attendance, TheFirstRowIsDoubledOnlyByAWholeVideoAndIsNeverOfferedAgain) {
    ASSERT_TRUE(ReachTitle());
    const int gems = Held(kITEM_CASH);
    Open();
    EXPECT_TRUE(ShowsText("+100 Gems"));
    // The back key must leave the pop-up open, or the press on OnTouchAd below has nothing to hit.
    Back();
    Outside().script.ads.outcome = ScriptedAds::Outcome::ClosedEarly;
    Press("OnTouchAd");
    Wait(2);
    ASSERT_EQ(TopLayer(), "UIAttendance");
    EXPECT_EQ(Held(kITEM_CASH), gems);

    Outside().script.ads.outcome = ScriptedAds::Outcome::Watched;
    Press("OnTouchAd");
    ASSERT_TRUE(WaitUntil([] { return !IsOpen("UIAttendance"); }));
    EXPECT_EQ(Held(kITEM_CASH), gems + 100);

    // Twelve claims fall on three rows. The set folds the repeats, so it equals {2, 3, 4} only if
    // each of these came up and row 1 never returned.
    std::set<int> rows;
    for (int day = 0; day < 12; ++day) {
        Away(86'400);
        Open();
        Press("OnTouchConfirm");
        ASSERT_FALSE(IsOpen("UIAttendance"));
        rows.insert(Player().ATTENDANCE.INDEX);
    }
    EXPECT_EQ(rows, (std::set{2, 3, 4}));
}

TEST_F(Attendance, ARefusedClaimClosesIt) {
    ASSERT_TRUE(ReachTitle());
    Open();
    // The first row is claimed unknown to the pop-up, as when a reply is lost, and the day turns.
    Await([](const Action& done) { NetworkManager::Instance().ReqAttendanceV2(1, false, [done](auto) { done(); }); });
    Away(86'400);
    Press("OnTouchConfirm");
    EXPECT_EQ(TakeLogged("refused"), 1);
    EXPECT_FALSE(IsOpen("UIAttendance"));
}

TEST_F(Attendance, WithoutARowItClosesAndTheGreetingsGoOn) {
    ASSERT_TRUE(ReachTitle());
    BundleManager::Instance().DisposeObject();
    bool wentOn = false;
    // The action must have run by the end of Open's 0.3 seconds, as nothing waits for it
    // afterwards.
    Open([&] { wentOn = true; });
    EXPECT_TRUE(wentOn);
    EXPECT_FALSE(IsOpen("UIAttendance"));
    EXPECT_GT(TakeLogged("ATTENDANCE"), 0);
}

} // namespace
