/*
 * Reminders, activity callbacks and achievements are sent through the bridge managers, and the
 * tests check what reaches the scripted phone and games service. Calls made without a bound
 * plug-in, after a refusal or for an unknown achievement must have no effect there, yet callers
 * that wait for an answer still get one.
 */
#include "services/bridges/achievement_manager.h"
#include "services/bridges/android_manager.h"
#include "services/bridges/local_push_manager.h"
#include "services_test.h"

namespace {

using namespace Quillmoor;
using Bridges = ServicesTest;

enum class Deed { FirstLetter, LastLamp, Unlisted };

TEST_F(Bridges, RemindersReachTheDeviceOnlyThroughABoundPlugin) {
    LocalPushManager& push = LocalPushManager::Instance();
    // Comes before the plug-in is bound, so it must be dropped and not delivered later.
    push.LocalPushSetting("Early", "", 0, 10);
    push.Initialization("com.quillmoor");
    push.LocalPushSetting("Title", "Text", 1, 60);
    push.LocalPushSetting("Cancelled", "", 2, 60);
    push.LocalPushCancel(2);

    // With no activity the second start cannot bind the plug-in, and the reminder after it is
    // lost. Of the four reminders only number 1 remains.
    sdk.activity = nullptr;
    push.Initialization("com.quillmoor");
    push.LocalPushSetting("No plug-in", "", 3, 10);

    ASSERT_THAT(Phone().notifications, ElementsAre(testing::Key(1)));
    EXPECT_EQ(Phone().notifications[1].notification.text, "Text");
    EXPECT_EQ(Phone().notifications[1].delaySeconds, 60);
}

TEST_F(Bridges, AFailedActivityCallAnswersAtOnceAndOnlyOnce) {
    AndroidManager& android = AndroidManager::Instance();
    android.Initialization();
    android.CallMethod("Ask", AndroidManager::BoolCallback(Note()));
    // The failed call has already answered "false" and used up its callback, so this late answer
    // finds nobody.
    android.ReceiveBooleanCallback("true");
    EXPECT_THAT(Seen(0), ElementsAre("false"));
}

TEST_F(Bridges, AnAchievementIsReportedOnceAndARefusalIsRespected) {
    script.games.achievements = {{"a"}, {"other"}, {"b", 100, true}};
    script.games.playerAccepts = false;
    AchievementManager& manager = AchievementManager::Instance();
    // The two lists pair up by position: LastLamp belongs to "b" and FirstLetter to "a".
    manager.Initialization({"LastLamp", "FirstLetter"}, {"b", "a"});
    Wait(2);
    // After the refusal a report must not ask the player to sign in again. Opening the
    // achievements does ask.
    manager.ReportProgress(Deed::FirstLetter, nullptr);
    EXPECT_EQ(script.games.authentications, 1);

    script.games.playerAccepts = true;
    manager.ShowAchievementUI();
    Wait(2);
    for (const Deed deed : {Deed::FirstLetter, Deed::FirstLetter, Deed::LastLamp, Deed::Unlisted}) {
        manager.ReportProgress(deed, Note("done"));
        EXPECT_THAT(Seen(), ElementsAre("done"));
    }
    // FirstLetter is sent once though reported twice, "b" is already complete, and Unlisted has no
    // id. "done" is still called each time.
    EXPECT_THAT(script.games.reported, ElementsAre("achievements shown", "a"));
}

} // namespace
