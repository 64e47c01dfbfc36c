/*
 * Brings a player to the choice of endings and follows one of them to its picture, back to the
 * title and into the next round. Clearing the episodes with fixed choices decides which endings
 * are open, so the tests rest on the list in SetUp. The slots are pressed by position.
 */
#include "framework/text/text_manager.h"
#include "story/story_manager.h"
#include "support/game/game_test.h"

#include <algorithm>

using namespace Quillmoor;

namespace {

class Ending : public GameTest {
protected:
    static constexpr int kLastEpisode = 118;
    static constexpr int kRowansEnding = 121;
    // Unscoped, so that a name turns into the position that Press takes.
    enum Slot { kNormal, kRowan, kIsolde };

    /// As a player whom only Rowan trusts enough.
    void SetUp() override {
        ASSERT_TRUE(ReachTitle());
        ASSERT_TRUE(ClearEpisodesThrough(kLastEpisode, {10003, 10205, 10501, 10505, 10907, 11203, 11801}));
        ASSERT_TRUE(ReachLobby() && Press("OnTouchEnterStory") && Reach("UIEnding"));
    }
};

TEST_F(Ending, ASealedOneRefusesAndOnlyTheButtonClosesTheScreen) {
    // The normal ending and Rowan's are open, and Isolde's is the sealed one.
    EXPECT_EQ(std::ranges::count(Texts(), "Open"), 2);
    ASSERT_TRUE(Press("UIEndingSlot", kIsolde));
    EXPECT_TRUE(ShowsText(BundleText(1577)));
    Back();
    EXPECT_EQ(TopLayer(), "UIEnding");
    ASSERT_TRUE(Press("OnTouchEsc"));
    EXPECT_EQ(TopLayer(), "UILobby");
}

TEST_F(Ending, LeadsThroughItsPictureAndTheTitleToANewRoundWhoseDiaryKeepsIt) {
    ASSERT_TRUE(Press("UIEndingSlot", kRowan) && Reach("UIStoryOption"));
    EXPECT_FALSE(IsOpen("UIEnding") || IsOpen("UILobby"));
    StoryManager::Instance().FinishEpisode(VNStoryData::kESCAPE::None, false);
    ASSERT_TRUE(Reach("UIEndingIllust") && Press("OnTouchConfirm"));
    EXPECT_TRUE(Data().IsClearStoryAll(kRowansEnding));
    EXPECT_EQ(Player().STORY.ROUND, 1);
    EXPECT_TRUE(ShowsText(BundleText(1514)));
    EXPECT_FALSE(IsOpen("UIEndingIllust") || IsOpen("UITopBar"));

    // The yes starts the next round from the title, where the diary must still offer the ending
    // for replay.
    ASSERT_TRUE(AnswerYes() && Press("OnTouchStart") && DismissGreetings());
    ASSERT_TRUE(Press("NavDiary") && Press("OnTouchIllust") && Press("OnTouchReplay") && Reach("UIStoryOption"));
    EXPECT_TRUE(StoryManager::Instance().IsReplay());
    EXPECT_EQ(StoryManager::Instance().GetCurrentDirectionData()->INDEX, kRowansEnding);
}

} // namespace
