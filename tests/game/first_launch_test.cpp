/*
 * Runs the game twice on one data folder, to show that the second launch reuses the downloads and
 * the sign-in of the first.
 */
#include "support/game/game_test.h"

namespace {

TEST(Launch, ASecondLaunchDownloadsNothingAndSignsInByItself) {
    const LogWatch log;
    const TempFolder data;
    {
        // The scope ends this run before the next one opens the same folder.
        RunningGame first({.dataFolder = data.Path(), .drawnSamples = true});
        ASSERT_TRUE(first.ReachLobby());
    }
    RunningGame second({.dataFolder = data.Path(), .drawnSamples = true});
    ASSERT_TRUE(second.WaitUntil([&] {
        EXPECT_FALSE(second.ShowsText("Downloading"));
        return second.CanTap("OnTouchStart");
    }));
    EXPECT_EQ(DataManager::Instance().UserData()->NAME, "Wren");
}

} // namespace
