/*
 * Checks the player's control flow: reading a script, going through the stages of a record, and
 * moving on by tap, auto mode, skipping or choice. Each test plays a few records and then compares
 * the current index, the running layers and what `TestPlayer` has noted. Several records use
 * effects that run for a while or without end, so that a tap, a skip or a disposal arrives while a
 * stage is still active.
 */
#include "story_test.h"

namespace {

using testing::ElementsAre;
using Exit = VNStoryData::kESCAPE;
using PlayTest = StoryTest;

TEST_F(PlayTest, AScriptHoldsOneCharacterAndOneIllustrationToARecord) {
    const auto records = ReadEpisodeScript(R"([
        {"INDEX":2,"CHARACTER":{"CODE":3,"POSITION":2},"ILLUST":{"POS_Y":140},"SCRIPT":{"ENGLISH":"Hi","MALAY":"Hai"}},
        {"INDEX":1}, {"INDEX":2}])",
                                           "good");
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].CHARACTER.at(0).POSITION, VNCharacterData::kPOSITION::Right);
    EXPECT_EQ(records[0].ILLUST.at(0).POS_Y, 140);
    EXPECT_TRUE(records[1].CHARACTER.empty() && records[1].ILLUST.empty());

    // The episode is a temporary that is gone after this statement, so the record has to stay
    // usable without it. Index 2 occurs twice and the earlier one in the script wins.
    const VNRecord first = VNEpisode(records).Find(2);
    EXPECT_EQ(first->SCRIPT.Column("Malay"), "Hai");
    EXPECT_EQ(first->SCRIPT.Column("Welsh"), "Hi");

    // An unknown key with 100,000 nested arrays must be passed over without exhausting the stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    EXPECT_EQ(ReadEpisodeScript(Format(R"([{"X":{0},"INDEX":7}])", deep), "deep").at(0).INDEX, 7);

    // A script is taken whole or not at all: the last text has a good first record and still
    // yields nothing.
    for (const char* bad : {"", R"({"A":{"INDEX":1}})", R"([{"INDEX":1},{)"}) {
        EXPECT_TRUE(ReadEpisodeScript(bad, "Scripts/Story/BAD").empty());
        EXPECT_EQ(TakeLogged("Scripts/Story/BAD"), 1);
    }
}

TEST_F(PlayTest, EachTapFinishesOneStageAndThenAdvances) {
    Play(R"({"INDEX":1,"BG":{"IMAGE_NAME":"a","EFFECT":2},"SCREEN_EFFECT":{"IMAGE_NAME":"a","EFFECT":2},
             "CHARACTER":{"CODE":1,"EFFECT":2},"ILLUST":{"IMAGE_NAME":"a","EFFECT":2},"SCRIPT":{"ENGLISH":"One long line"}},
            {"INDEX":2}, {"INDEX":4})");
    const auto running = [] {
        return Format("{0}{1}{2}{3}{4}", Layer<UIBaseBackground>().EnableDirection(),
                      Layer<UIBaseScreenEffect>().EnableDirection(), Layer<UIBaseCharacter>().EnableDirection(),
                      Layer<UIBaseIllust>().EnableDirection(), Layer<TestDialogue>().EnableDirection());
    };
    // The digits stand for background, overlay, character, illustration and text. The overlay and
    // the character share a stage, so four taps finish five directions, and the fifth tap below is
    // the first to change the record.
    for (const char* expected : {"10000", "01100", "00010", "00001"}) {
        EXPECT_EQ(running(), expected);
        Tap();
    }
    EXPECT_EQ(Line(), "One long line");

    Tap();
    EXPECT_EQ(m_Player.GetCurrentIndex(), 2);
    EXPECT_EQ(Shown<UIBaseBackground>(), "a");
    EXPECT_FALSE(Layers().IsActive<UIBaseCharacter>() || Layers().IsActive<UIBaseIllust>() ||
                 Layers().IsActive<TestDialogue>());
    Tap();
    // Records follow each other by index, not by place in the list, so the gap at 3 ends the
    // episode although record 4 exists.
    EXPECT_THAT(m_Player.endings, ElementsAre(Exit::None)) << "there is no record 3";
    EXPECT_EQ(m_Player.GetCurrentIndex(), 3);
}

TEST_F(PlayTest, ASidewaysDragOrAnIgnoredTouchIsNoTap) {
    Play(R"({"INDEX":1}, {"INDEX":2})");
    Drag({0, 0}, {10, 0});
    // The touch is refused when it is pressed. Clearing the flag before the release must not turn
    // it into a tap.
    m_Player.ignoresTouch = true;
    PressAt({0, 0});
    m_Player.ignoresTouch = false;
    Release();
    EXPECT_EQ(m_Player.GetCurrentIndex(), 1);
    // Nine units sideways still count as a tap and ten do not, while the 300 units of vertical
    // movement have no influence.
    Drag({0, 0}, {9, 300});
    EXPECT_EQ(m_Player.GetCurrentIndex(), 2);
}

TEST_F(PlayTest, AutoModeBoundsEndlessEffectsAndStopsAtAnExitMark) {
    m_Player.SetAuto(kAUTO::Fast);
    Play(R"({"INDEX":1,"BG":{"IMAGE_NAME":"a","EFFECT":5,"DURATION":-1}}, {"INDEX":2,"ESCAPE":2}, {"INDEX":3})");
    Tap();
    Wait(0.9f);
    // The tap has neither ended the effect nor advanced the story. Auto mode lets the endless
    // effect run for about a second and then moves on.
    EXPECT_EQ(m_Player.GetCurrentIndex(), 1);
    Wait(0.3f);
    EXPECT_EQ(m_Player.GetCurrentIndex(), 2);
    EXPECT_EQ(m_Player.Auto(), kAUTO::None);
    EXPECT_TRUE(m_Player.endings.empty());
    Tap();
    EXPECT_THAT(m_Player.endings, ElementsAre(Exit::Failure));
}

TEST_F(PlayTest, SkippingPlaysOnlyTheLastSoundAndNeverVibrates) {
    Play(R"({"INDEX":1,"VIB":1,"SOUND":{"SFX":"one"}}, {"INDEX":2,"VIB":1}, {"INDEX":3,"VIB":1,"SOUND":{"SFX":"three"}},
            {"INDEX":4,"SOUND":{"SFX":"four"}}, {"INDEX":5,"VIB":1})");
    m_Player.SetVibration(false);
    Tap();
    m_Player.SetVibration(true);
    m_Player.Skip();
    // Record 1 played "one" and gave the single vibration, and record 2 came while vibration was
    // off. The skip then passes "three" and plays "four", the latest sound on its way, although
    // record 5 is the last one.
    EXPECT_THAT(m_Player.sounds, ElementsAre("one", "four"));
    EXPECT_EQ(Phone().vibrations, 1);
}

TEST_F(PlayTest, AChoicePointTakesNoTapsSoItsEndlessEffectEnds) {
    m_Player.SetSelectData({{.GROUP_CODE = 7, .BUTTON_INDEX = 2}, {.GROUP_CODE = 8, .BUTTON_INDEX = 1}});
    Play(R"({"INDEX":1,"BG":{"IMAGE_NAME":"a","EFFECT":5,"DURATION":-1},"SELECT":{"GROUP_CODE":7}},
            {"INDEX":2,"SCRIPT":{"ENGLISH":"Yes"}})");
    Tap();
    EXPECT_TRUE(m_Player.IsEnableDirection());
    Wait(1.1f);
    Tap();
    // The option carries the text of record 2, because `TestOption` uses BUTTON_INDEX to look up
    // its label.
    EXPECT_THAT(Texts(), ElementsAre("Yes"));
}

TEST_F(PlayTest, AChoiceTakenFromInsideAContinuationLosesNoLaterOne) {
    Layer<TestChoices>().takesAtOnce = true;
    m_Player.SetSelectData({{.GROUP_CODE = 1, .BUTTON_INDEX = 2}, {.GROUP_CODE = 2, .BUTTON_INDEX = 4}});
    // With an empty line the choice follows the background directly, and with "First?" it follows
    // typed text. In both cases option 2 leads to record 3 and option 4 to record 5.
    for (const char* line : {"", "First?"}) {
        Play(Format(R"({"INDEX":1,"BG":{"IMAGE_NAME":"a"},"SCRIPT":{"ENGLISH":"{0}"},"SELECT":{"GROUP_CODE":1}},
            {"INDEX":2,"SCRIPT":{"SELECT_TYPE":1}},
            {"INDEX":3,"BG":{"IMAGE_NAME":"b","EFFECT":2},"SCRIPT":{"ENGLISH":"Second?"},"SELECT":{"GROUP_CODE":2}},
            {"INDEX":4,"SCRIPT":{"SELECT_TYPE":1}}, {"INDEX":5,"SCRIPT":{"ENGLISH":"Done"}})",
                    line));
        Settle();
        EXPECT_EQ(Line(), "Done");
    }

    // Finishing must stop the routine of the inner record, not that of the one it was started from.
    Play(R"({"INDEX":1,"BG":{"IMAGE_NAME":"a"},"SELECT":{"GROUP_CODE":1}}, {"INDEX":2,"SCRIPT":{"SELECT_TYPE":1}},
            {"INDEX":3,"BG":{"IMAGE_NAME":"b","EFFECT":2}})");
    Tap();
    // A routine left running would set the alpha again in this frame, so the check has to come
    // after it.
    Frame();
    EXPECT_EQ(PictureOf<UIBaseBackground>().Alpha(), 1);
}

TEST_F(PlayTest, ARecordOutlivesItsEpisodeAndDisposalClosesTheLayers) {
    const char* record = R"({"INDEX":1,"BG":{"IMAGE_NAME":"moor_storm","EFFECT":7},"CHARACTER":{"CODE":1},
                             "SCRIPT":{"ENGLISH":"Still here"}})";
    Play(record);
    // Emptying the episode in the middle of an effect must not take away the record that is being
    // played.
    m_Player.SetEpisodeData({});
    Settle();
    EXPECT_EQ(Line(), "Still here");

    Play(record);
    m_Player.DisposeObject();
    // Gives any routine that survived the disposal time to touch the camera or a layer again.
    Wait(2);
    EXPECT_TRUE(Layers().GetLayers().empty());
    EXPECT_EQ(Camera::Main()->Size(), 1);
    EXPECT_FALSE(TestPlayer::Instance().IsPlay());
}

} // namespace
