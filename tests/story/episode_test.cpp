
/*
 * Whole episodes are played through the interface, from the lobby to the last record and back, and
 * the tests check where the story stands and what was saved. Progress is saved when an episode is
 * cleared, so giving up, replaying or failing to load a script must leave the saved data as it
 * was. Other tests cover auto play, skipping and the backlog. The last one asks the story table
 * directly, with the player's scene, clothes and cleared episodes set by hand.
 */
#include "data/network/network_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/util/util_manager.h"
#include "platform/media/audio_source.h"
#include "platform/ui/texture_widget.h"
#include "story_play_test.h"

using namespace Quillmoor;

namespace {

using Episode = StoryPlayTest;

constexpr int kEpisode1 = 101;
/// Records of the prologue.
constexpr int kFirstChoice = 5, kMusicFadesOut = 12, kEscapeMark = 18, kSecondChoice = 23;

// Only the number is filled in, which is enough for the checks on cleared episodes.
UserClearData Cleared(int episode) {
    UserClearData clear;
    clear.INDEX = episode;
    return clear;
}

TEST_F(Episode, AFailedClearIsSentAgainByTheNextTap) {
    ASSERT_TRUE(BeginAfter(kPrologue));
    EXPECT_TRUE(Outside().script.ads.isBannerVisible);
    ASSERT_TRUE(ReadToOption("Take the honey cake.") && Choose("Take the honey cake."));
    {
        const auto outage = CutOffServer();
        // The banner disappears when the episode reaches its end, so this reads on until the clear
        // has been tried without a server.
        ASSERT_TRUE(ReadUntil([&] { return !Outside().script.ads.isBannerVisible; }) && Settle());
    }
    EXPECT_FALSE(Data().IsClearStory(kEpisode1));
    EXPECT_EQ(TopLayer(), "UIStoryOption");

    // The story waits on its last screen. This tap sends the clear again, and the option taken
    // before the outage must be saved with it.
    TapStage();
    ASSERT_TRUE(Settle() && Reach("UIItemPopup"));
    EXPECT_TRUE(Data().IsClearStory(kEpisode1));
    EXPECT_TRUE(Data().IsSelectedIndex(kEpisode1, 10106));
    EXPECT_EQ(Story().GetCurrentDirectionData(), nullptr);
    EXPECT_TRUE(DismissGreetings());
}

TEST_F(Episode, GivingUpSavesNothingAndLeavesTheLobbyItsMusic) {
    ASSERT_TRUE(BeginSecondRound() && ReadToRecord(kMusicFadesOut));
    Back();
    // Declining must leave the player on the same record, with the music still faded.
    ASSERT_TRUE(AnswerNo());
    EXPECT_EQ(Story().GetCurrentIndex(), kMusicFadesOut);
    EXPECT_LT(SoundManager::Instance().GetBGMVolume(), Data().SettingData().BGM_VOLUMN);

    ASSERT_TRUE(GiveUp() && Reach("UILobby"));
    EXPECT_EQ(SoundManager::Instance().GetBGMVolume(), Data().SettingData().BGM_VOLUMN);
    // The record had started a fade-out. The wait shows that no remainder of it stops the lobby's
    // music later.
    Wait(2);
    EXPECT_TRUE(UtilManager::Instance().FindObject<AudioSource>(kTAG::AudioSourceForBGM)->IsPlaying());
    EXPECT_FALSE(Data().IsClearStory(kPrologue));
    EXPECT_FALSE(Outside().script.ads.isBannerVisible);

    ASSERT_TRUE(BeginNext());
    // The episode starts over from its first record, and the options taken before are forgotten.
    EXPECT_EQ(Story().GetCurrentIndex(), 1);
    EXPECT_TRUE(Story().GetSelectIndexs().empty());
}

TEST_F(Episode, AReplayTakesTheSavedOptionsAndSavesNothing) {
    // Clears the episode with two options on record, which the replay will take without asking.
    ASSERT_TRUE(ReachLobby() && ClearEpisodesThrough(kEpisode1, {10102, 10103}));
    ASSERT_TRUE(Await([](Action done) { NetworkManager::Instance().ReqObtainEpisodeReward(false, std::move(done)); }));
    Story().EnterReplay(kEpisode1, HideLobby);
    // Reading stops at the first choice for which no option was saved. The player has to decide
    // that one.
    ASSERT_TRUE(Reach("UIStoryOption") && ReadUntil([&] { return IsChoosing(); }));
    ASSERT_TRUE(Choose("Take the packet of tea."));
    // An option taken in a replay is not noted even while the replay is running, so there is
    // nothing to save at the end.
    EXPECT_TRUE(Story().GetSelectIndexs().empty());

    ASSERT_TRUE(ReadUntil([] { return !Story().IsPlay(); }));
    EXPECT_FALSE(Data().IsSelectedIndex(kEpisode1, 10107));
    ASSERT_TRUE(DismissGreetings() && BeginNext());
    EXPECT_FALSE(Story().IsReplay());
}

TEST_F(Episode, AutoPlaysUpToAChoiceAndStopsAtTheEscapeMark) {
    ASSERT_TRUE(BeginSecondRound() && Press("OnTouchAuto"));
    EXPECT_EQ(CountShown("m_RootOfAutoMark"), 1);
    // Auto play halts at the choice and goes on by itself once an option is pressed.
    ASSERT_TRUE(WaitUntil([&] { return IsChoosing(); }, 60) && Press("Option"));
    // At the escape mark auto play switches itself off, which is more than a pause: its mark
    // disappears and from there a tap moves one record.
    ASSERT_TRUE(WaitUntil([] { return Story().Auto() == kAUTO::None; }, 120));
    EXPECT_EQ(Story().GetCurrentIndex(), kEscapeMark);
    EXPECT_EQ(CountShown("m_RootOfAutoMark"), 0);

    TapStage();
    EXPECT_EQ(Story().GetCurrentIndex(), kEscapeMark + 1);
}

TEST_F(Episode, SkippedLinesReachTheBacklogWithThePlayersName) {
    ASSERT_TRUE(BeginSecondRound() && Press("OnTouchSkip"));
    // A skip never jumps over a choice. It stops at record 5, and after the option it runs on to
    // the escape mark at 18.
    EXPECT_EQ(Story().GetCurrentIndex(), kFirstChoice);
    ASSERT_TRUE(Press("Option", 1) && Press("OnTouchSkip"));
    EXPECT_EQ(Story().GetCurrentIndex(), kEscapeMark);

    ASSERT_TRUE(Press("OnTouchLog") && Reach("UILog"));
    EXPECT_TRUE(ShowsText("The first letter"));
    // The script's placeholder must have been replaced by the player's name even though the line
    // was skipped.
    EXPECT_TRUE(ShowsText("So you're Wren."));
    EXPECT_TRUE(ShowsText("Ah, a vocation."));
    EXPECT_FALSE(ShowsText("Somebody else told me"));
    EXPECT_FALSE(ShowsText("Who said that?"));
    // The line is in the backlog but lies outside the visible part, so the list has to be dragged
    // before it shows.
    Drag({0, -500}, {0, 500});
    EXPECT_TRUE(ShowsText("Who said that?"));
    ASSERT_TRUE(Press("Close") && Reach("UIStoryOption"));
    EXPECT_EQ(Story().GetCurrentIndex(), kEscapeMark);

    // Reading one record on leaves the mark behind, and the next skip runs from 19 to the second
    // choice at 23.
    ASSERT_TRUE(ReadToRecord(kEscapeMark + 1) && Press("OnTouchSkip"));
    EXPECT_EQ(Story().GetCurrentIndex(), kSecondChoice);
}

TEST_F(Episode, TheFirstRoundHasNoSkipAndEachEpisodeAFreshBacklog) {
    ASSERT_TRUE(BeginAfter(kPrologue) && ReadToRecord(3));
    EXPECT_FALSE(CanTap("OnTouchSkip"));
    ASSERT_TRUE(GiveUp() && DismissGreetings() && BeginNext() && ReadToRecord(2) && Press("OnTouchLog"));
    // The first episode was read to record 3 and the second to record 2. More than two slots would
    // mean that old lines were kept.
    EXPECT_LE(CountShown("UILogSlot"), 2);
    EXPECT_GE(CountShown("UILogSlot"), 1);
}

TEST_F(Episode, AMissingScriptIsLeftAsIfGivenUp) {
    ASSERT_TRUE(ReachLobby());
    // A copy is changed, so the table itself keeps its file name. The copy lives until the test
    // ends, because the story is given a pointer to it.
    DirectionData lost = *StoryManager::GetDirectionData(kEpisode1);
    lost.DIRECTION_FILE = "LOST";
    HideLobby();
    // The missing script must lead back to the lobby by itself, with one logged message and
    // nothing cleared.
    ASSERT_TRUE(Story().EnterGiftStory(&lost) && Reach("UILobby"));
    EXPECT_EQ(TakeLogged("The script LOST is missing or empty"), 1);
    EXPECT_FALSE(Data().IsClearStory(kEpisode1));
}

TEST_F(Episode, AnEndingLeadsToItsPictureUnlessItIsGivenUp) {
    ASSERT_TRUE(ReachLobby(118));
    const DirectionData* ending = StoryManager::GetEndingDirectionData(EndingKind::Normal);
    Story().EnterEnding(HideLobby, ending);
    // An ending that is given up goes straight to the lobby without its picture.
    ASSERT_TRUE(Reach("UIStoryOption") && GiveUp() && Reach("UILobby"));

    Story().EnterEnding(HideLobby, ending);
    ASSERT_TRUE(Reach("UIStoryOption") && ReadUntil([] { return !Story().IsPlay(); }) && Reach("UIEndingIllust"));
    EXPECT_EQ((Layers().GetObject<UIEndingIllust, EndingPicture>()->GetTexture().GetTexture()->Name()), "ending_1");
    // Seeing the ending does not yet move the player to the next round.
    EXPECT_EQ(Player().STORY.ROUND, 1);
}

TEST_F(Episode, TheTableAnswersForScenesEndingsAndTheStoryLine) {
    ASSERT_TRUE(ReachTitle());
    Player().STORY.SCENE_NUMBER = 11;
    EXPECT_EQ(StoryManager::GetNextDirectionData()->INDEX, 104);
    // Scene 11 has two episodes. The costume's condition is met now, so 103 goes before 104, which
    // was the answer without it.
    Player().CLOTHES = {{1, 401}};
    EXPECT_EQ(StoryManager::GetNextDirectionData()->INDEX, 103);
    Player().STORY.SCENE_NUMBER = 22;
    EXPECT_EQ(StoryManager::GetNextDirectionData(IfData::kTYPE::Character, 3)->INDEX, 116);
    Player().STORY.SCENE_NUMBER = 77;
    // A scene without an episode gives null, so callers have to check the result.
    EXPECT_EQ(StoryManager::GetNextDirectionData(), nullptr);

    EXPECT_EQ(StoryManager::GetDirectionDatas(DirectionData::kTYPE::Critical, false).size(), 3u);
    EXPECT_EQ(StoryManager::GetGiftDirectionData(505)->INDEX, 131);
    for (const auto& [kind, who, index] :
         {std::tuple{EndingKind::Normal, 1, 120}, {EndingKind::Char4, 4, 123}, {EndingKind::Hidden, 5, 124}}) {
        EXPECT_EQ(StoryManager::GetEndingDirectionData(kind)->INDEX, index);
        // An ending can be found by its kind or by its person, and the number must lead back to
        // the same person: Char4, 4 and 123 belong together.
        EXPECT_EQ(StoryManager::GetEndingDirectionData(who)->INDEX, index);
        EXPECT_EQ(static_cast<int>(StoryManager::GetWhoIsEndingData(index)), who);
    }
    Player().STORY.CLEAR = {Cleared(121), Cleared(122)};
    // The hidden ending needs 121, 122 and 123, and two of them are not enough. The normal ending,
    // 120, is not asked for.
    EXPECT_FALSE(StoryManager::IsHiddenEndingCondition());
    Player().STORY.CLEAR.push_back(Cleared(123));
    EXPECT_TRUE(StoryManager::IsHiddenEndingCondition());

    EXPECT_EQ(StoryManager::GetCountStoryLine(), 13);
    // Episode 103 is the fourth of thirteen on the story line, counted from one, which gives 4/13.
    EXPECT_FLOAT_EQ(StoryManager::GetOrderStoryLine(103), 4.f / 13);
    // Sends the line from 103 back to scene 1, which makes a loop. The count must end after the
    // four episodes up to 103 and not run round for ever. This writes to the table itself, so it
    // comes last.
    const_cast<DirectionData*>(StoryManager::GetDirectionData(103))->SCENE_NUMBER.NEXT = 1;
    EXPECT_EQ(StoryManager::GetCountStoryLine(), 4);
}

} // namespace
