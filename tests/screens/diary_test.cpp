/*
 * Walks through the diary's profiles, gallery, pictures, memories and puzzle, and checks that each
 * opens, refuses or pays as the player's progress allows. The fixture hands out items at
 * construction and reaches the diary by way of the lobby. Pages are told apart by their texts and
 * by the names of the sprites in view. Episodes started from the diary are not read through but
 * finished at once by the story manager, after which the lobby has to come back.
 */
#include "data/network/network_manager.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "platform/ui/sprite.h"
#include "screens/diary/ui_diary.h"
#include "screens/diary/ui_diary_cutscene_slot.h"
#include "story/story_manager.h"
#include "support/game/game_test.h"

using namespace Quillmoor;
using Constants::kITEM_CASH;
using Constants::kITEM_TICKET;

namespace {

class Diary : public GameTest {
protected:
    explicit Diary(std::map<int, int> items = {}) : GameTest({.extraItems = std::move(items)}) {}

    bool OpenDiary(int episode = kPrologue) { return ReachLobby(episode) && Press("NavDiary"); }

    // Looks below the diary's node only, so the diary must exist. The walk also meets hidden
    // nodes, hence the check that a node is active, and one hit is kept whatever follows.
    static bool ShowsSprite(std::string_view name) {
        bool isShown = false;
        GameManager::Instance().GetObject<UIDiary>()->GetNode().ForEach([&](const Node& node) {
            const Sprite* sprite = node.Get<Sprite>();
            isShown |= sprite && node.IsActiveInHierarchy() && sprite->SpriteName() == name;
        });
        return isShown;
    }

    /// Jumps to the end of the episode, if it is the one that begins.
    bool PlayThrough(int episode) {
        // Finishing whatever episode happens to run would hide a wrong start, so a different index
        // returns false and leaves it running.
        if (!Reach("UIStoryOption") || StoryManager::Instance().GetCurrentDirectionData()->INDEX != episode)
            return false;
        EXPECT_FALSE(IsOpen("UILobby"));
        StoryManager::Instance().FinishEpisode(VNStoryData::kESCAPE::None, false);
        return WaitUntil([] { return IsOpen("UILobby"); }) && Settle();
    }
};

TEST_F(Diary, TabsTurnThePagesOfUnlockedCharactersOnly) {
    ASSERT_TRUE(OpenDiary(101));
    EXPECT_TRUE(ShowsText("176 cm"));
    ASSERT_TRUE(Press("DiaryTab", 1));
    EXPECT_TRUE(ShowsText("169 cm") && ShowsSprite("DIARY_PROFILE_3"));

    ASSERT_TRUE(Press("DiaryTab", 2));
    EXPECT_TRUE(ShowsText("Finish Episode 2 to open this."));
    // A refused tab must change neither the page nor the lit tab: the text, the third tab's ON and
    // the fourth's OFF all stay.
    EXPECT_TRUE(ShowsText("169 cm") && ShowsSprite("DIARY_TAB_03_ON") && ShowsSprite("DIARY_TAB_04_OFF"));

    ASSERT_TRUE(Press("OnTouchCutScene"));
    EXPECT_TRUE(ShowsSprite("CUT_1_OPEN") && ShowsSprite("CUT_6_CLOSE"));
    ASSERT_TRUE(Press("DiaryTab", 1));
    EXPECT_TRUE(ShowsText("169 cm"));
}

TEST_F(Diary, WhatIsLockedSaysWhy) {
    ASSERT_TRUE(OpenDiary());
    const std::pair<std::string_view, int> refusals[] = {
        {"OnTouchIllust", 7008},       {"OnTouchNightIllust2", 2018}, {"OnTouchHiddenEnding", 7008},
        {"UIDiaryMemoryButton", 7034}, {"OnTouchPuzzleReward", 2045}, {"OnTouchExchangePuzzle", 2019}};
    for (const auto& [control, text] : refusals) {
        // A control out of reach is taken to lie on the puzzle page. Nothing in the loop turns
        // back from there, so the rows for that page come last.
        if (!CanTap(control))
            Press("OnTouchPuzzle");
        ASSERT_TRUE(Press(control));
        Wait(0.5f);
        EXPECT_TRUE(ShowsText(BundleText(text))) << control;
        // The message has to be gone before the next row, or a leftover could pass for the new
        // answer; 7008 is expected twice.
        EXPECT_TRUE(WaitUntil([&] { return !ShowsText(BundleText(text)); }));
        EXPECT_EQ(TopLayer(), "UILobby");
    }
}

TEST_F(Diary, ANightsPictureOpensInTheViewerWhichReplaysItAndComesBack) {
    constexpr int kNight = 106;
    NetworkManager& network = NetworkManager::Instance();
    ASSERT_TRUE(ReachTitle() && ClearEpisodesThrough(105));
    // Episode 106 is started and cleared by requests, one awaited after the other, so that its
    // picture is open without playing it.
    ASSERT_TRUE(Await([&](Action done) { network.ReqStartStory(kNight, std::move(done)); }));
    ASSERT_TRUE(Await([&](const Action& done) {
        network.ReqClearStory(*StoryManager::GetDirectionData(kNight), {}, [done](const RewardQueue&) { done(); });
    }));
    ASSERT_TRUE(OpenDiary());
    EXPECT_TRUE(ShowsSprite("NIGHT1_2_OPEN") && ShowsSprite("NIGHT2_2_CLOSE"));
    ASSERT_TRUE(Press("OnTouchNightIllust1") && Reach("UIDiaryIllust"));
    EXPECT_TRUE(ShowsText("With Rowan"));

    ASSERT_TRUE(Press("OnTouchView"));
    EXPECT_FALSE(CanTap("OnTouchReplay"));
    Back();
    // That View can be pressed again shows that the back key only brought the controls back and
    // did not close the viewer. ShowControls is the second way back.
    ASSERT_TRUE(Press("OnTouchView") && Press("ShowControls"));

    // A replay must leave the player's place in the story alone, so the scene number is compared
    // before and after.
    const int scene = Player().STORY.SCENE_NUMBER;
    ASSERT_TRUE(Press("OnTouchReplay") && PlayThrough(kNight));
    EXPECT_EQ(Player().STORY.SCENE_NUMBER, scene);
    EXPECT_TRUE(IsOpen("UIDiaryIllust"));
    // The viewer is still open over the diary here and is closed with the greetings, which
    // uncovers the picture's button.
    ASSERT_TRUE(DismissGreetings());
    EXPECT_TRUE(CanTap("OnTouchNightIllust1"));
}

TEST_F(Diary, TheGalleryFillsRowsOfThree) {
    ASSERT_TRUE(OpenDiary());
    auto& cutscenes = const_cast<std::vector<CutsceneData>&>(TableManager::Instance().GetCutsceneDatas());
    // A copy of the first row makes seven, one more than fills two rows. The standard lets
    // push_back take an element of its own vector, even when it reallocates.
    cutscenes.push_back(cutscenes.front());
    ASSERT_EQ(cutscenes.size(), 7u);
    // The diary is already open, so it has to be told to build its gallery again.
    GameManager::Instance().Notify<UIDiary>(UIDiary::kNOTIFY::RefreshCutscene);
    ASSERT_TRUE(Press("OnTouchCutScene"));

    int rows = 0, pictures = 0;
    GameManager::Instance().GetObject<UIDiary>()->GetNode().ForEach([&](const Node& node) {
        if (!node.IsActiveInHierarchy())
            return;
        rows += node.Get<UIDiaryCutsceneSlot>() != nullptr;
        const Sprite* sprite = node.Get<Sprite>();
        pictures += sprite && sprite->SpriteName().starts_with("CUT_");
    });
    EXPECT_EQ(rows, 3);
    // Seven pictures need three rows with nine places, and the two places left over must show no
    // CUT_ sprite.
    EXPECT_EQ(pictures, 7);
}

class DiaryWithGifts : public Diary {
protected:
    DiaryWithGifts() : Diary({{500, 1}, {503, 1}, {504, 1}}) {}
};

TEST_F(DiaryWithGifts, AMemoryOpensWithTrustAndIsPaidForOnce) {
    ASSERT_TRUE(ReachLobby());
    // The gifts go to character 2 one by one, each awaited, before the diary is opened.
    for (const int gift : {500, 503, 504})
        ASSERT_TRUE(Await([&](Action done) { NetworkManager::Instance().ReqSendGift(gift, 2, std::move(done)); }));
    ASSERT_TRUE(Press("NavDiary"));

    const int gems = Held(kITEM_CASH);
    ASSERT_TRUE(Press("UIDiaryMemoryButton") && PlayThrough(140) && DismissGreetings() && Press("NavDiary"));
    EXPECT_EQ(Held(kITEM_CASH), gems - 30);
    EXPECT_TRUE(ShowsSprite("icon_replay"));
    ASSERT_TRUE(Press("UIDiaryMemoryButton") && PlayThrough(140));
    // The price of 30 was taken the first time, so after the second play the purse is still at
    // gems - 30.
    EXPECT_EQ(Held(kITEM_CASH), gems - 30);
}

class DiaryWithEveryPiece : public Diary {
protected:
    DiaryWithEveryPiece()
        : Diary({{700, 3}, {701, 3}, {702, 1}, {703, 1}, {704, 1}, {705, 1}, {706, 1}, {707, 1}, {708, 1}}) {}
};

TEST_F(DiaryWithEveryPiece, TradesSparesAndClaimsTheRewardOnce) {
    ASSERT_TRUE(OpenDiary() && Press("OnTouchPuzzle"));
    const int gems = Held(kITEM_CASH);
    // One of each piece is kept, so three of 700 and three of 701 leave 2 + 2 = 4 spares. A trade
    // takes 3 of them for 30 gems, and 1 remains.
    EXPECT_TRUE(ShowsText("Spare scraps: 4"));
    ASSERT_TRUE(Press("OnTouchExchangePuzzle"));
    EXPECT_TRUE(ShowsText("Spare scraps: 1"));
    EXPECT_EQ(Held(kITEM_CASH), gems + 30);

    EXPECT_FALSE(CanTap("OnTouchPuzzleZoom"));
    ASSERT_TRUE(Press("OnTouchPuzzleReward") && Reach("UIMailPopup"));
    EXPECT_NE(Player().PUZZLE_REWARD_DT, 0);
    EXPECT_TRUE(ShowsText("You found every piece"));
    // Read after the claim but before the mail is taken, so the two tickets counted below come
    // from taking it.
    const int tickets = Held(kITEM_TICKET);
    ASSERT_TRUE(Press("OnTouch") && DismissGreetings());
    EXPECT_EQ(Held(kITEM_CASH), gems + 30 + 300);
    EXPECT_EQ(Held(kITEM_TICKET), tickets + 2);
    EXPECT_FALSE(ShowsSprite("700"));
    ASSERT_TRUE(Press("OnTouchPuzzleReward"));
    EXPECT_TRUE(ShowsText(BundleText(2017)));

    ASSERT_TRUE(Press("OnTouchPuzzleZoom") && Reach("UIDiaryIllust"));
    EXPECT_FALSE(CanTap("OnTouchReplay"));
    ASSERT_TRUE(Press("Close") && Reach("UILobby"));
}

} // namespace
