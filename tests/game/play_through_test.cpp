// The sample game, played by real taps from a first launch. Nothing is drawn.

#include "base/format.h"
#include "data/network/network_manager.h"
#include "data/table_manager.h"
#include "story/choices/ui_select_slot.h"
#include "story/story_manager.h"
#include "support/game/game_test.h"
#include "support/player_snapshot.h"

namespace {

using Episode = DirectionData::kTYPE;

// The numbers do double duty: they are the item codes counted in a choice's rewards, and less
// `kRowan` they index the friend's room slot and diary tab, so `kBram` is slot 2.
constexpr int kRowan = 2, kIsolde = 3, kBram = 4;
constexpr int kNobody = 0;

class PlayThrough : public GameTest {
protected:
    explicit PlayThrough(const char* locale = "en_GB") : GameTest({.locale = locale, .drawnSamples = true}) {}

    void StartAs(std::string_view name) {
        ASSERT_TRUE(ReachTitle() && Press("OnTouchStart") && Reach("UIInputName"));
        Type(name);
        ASSERT_TRUE(AnswerYes());
    }

    /// Reads from the episode's card to the end of its return fade, and favours `m_Friend` at each choice.
    void Read() {
        constexpr int kMostSteps = 5000;
        // The episode starts some frames after the tap that asked for it. Without this wait the
        // loop below could find nothing playing and end at once.
        ASSERT_TRUE(WaitUntil([] { return StoryManager::Instance().IsPlay(); })) << TopLayer();
        for (int step = 0; StoryManager::Instance().IsPlay(); ++step) {
            ASSERT_LT(step, kMostSteps) << "Stuck at record " << StoryManager::Instance().GetCurrentIndex();
            if (TopLayer() == "UIItemPopup") {
                Tap("Confirm");
            } else if (TopLayer() != "UIStoryOption") {
                Frame();
            } else if (const Node* option = BestFreeOption()) {
                Tap(*option);
            } else {
                // Gathered before the tap, which may replace the text. `KoreanPlayThrough`
                // searches this set afterwards.
                std::ranges::copy(Texts(), std::inserter(m_Seen, m_Seen.end()));
                TapAt({0, 200});
                Wait(0.1f);
            }
        }
    }

    // Returns the tappable option that gives `m_Friend` the most, leaving out slots that want an
    // ad or an item. Null means that no free option is on screen, and `Read` then taps the stage
    // to go on.
    const Node* BestFreeOption() {
        const Node* best = nullptr;
        int mostTrust = -1;
        for (const Target& target : Targets()) {
            const auto* slot = target.node->GetInParents<UISelectSlot>();
            if (!slot || slot->GetData().AD || slot->GetData().PAY.NEED_INDEX != 0)
                continue;
            int trust = 0;
            for (const auto& reward : slot->GetData().REWARD)
                trust += reward.ITEM_CODE == m_Friend ? reward.QTY : 0;
            // `exchange` yields the best before this slot while it stores the new one. Trusts of
            // 0, 2 and 2 compare as -1 < 0, 0 < 2 and 2 < 2, so a worthless option still beats
            // none and the first of two equals stays.
            if (std::exchange(mostTrust, std::max(mostTrust, trust)) < trust)
                best = target.node;
        }
        return best;
    }

    /// Through the interstitial video, the tutorial and the greetings.
    void ReturnToLobby() {
        // The video does not come after every episode. If its close button fails to appear within
        // the limit, the step is passed over and is no failure.
        if (Settle(); !IsOpen("UILobby") && WaitUntil([&] { return CanTap("SampleClose"); }, 10))
            Press("SampleClose");
        while (Settle() && TopLayer() == "UITutorial" && Press("OnTouchTutorial")) {
        }
        ASSERT_TRUE(DismissGreetings() && Press("NavLobby"));
    }

    void Wear(int uniform) {
        // Closet cells are taken to follow the item codes, with the default costume in cell 0.
        const int cell = uniform - Constants::kITEM_PLAYER_DEFAULT_COSTUME;
        ASSERT_TRUE(Press("NavCloset") && Press("Wearer", 0));
        if (Held(uniform) == 0) {
            ASSERT_TRUE(Press("UIClosetSlot", cell) && Press("Buy"));
        }
        // Pressed whether or not the uniform has just been bought, since it is this press that is
        // relied on to put it on.
        ASSERT_TRUE(Press("UIClosetSlot", cell) && Press("NavLobby"));
        ASSERT_EQ(Data().GetUserCostumeState(1), uniform);
    }

    void PlayNextScene(bool dressesForIt) {
        const DirectionData& next = *StoryManager::GetNextDirectionData();
        SCOPED_TRACE(next.DIRECTION_FILE);
        const int scene = next.SCENE_NUMBER.CURRENT;
        // A critical episode of this scene names the uniform it wants in its first condition, so
        // the change of clothes has to come before the story is entered.
        for (const DirectionData* row : StoryManager::GetDirectionDatas(Episode::Critical, true)) {
            if (dressesForIt && row->SCENE_NUMBER.CURRENT == scene && !row->IF.empty())
                Wear(row->IF.front().NEED_INDEX);
        }

        ASSERT_TRUE(Press("OnTouchEnterStory"));
        // Going alone leaves early: nothing is read, and the check at the end that the scene has
        // moved on is skipped too.
        if (next.TYPE == Episode::Special && m_Friend == kNobody) {
            ASSERT_TRUE(Press("OnTouchSpecialAlone"));
            return;
        }
        if (next.TYPE == Episode::Special) {
            ASSERT_TRUE(Press("UIRoomSlot", m_Friend - kRowan) && Press("Option", 0));
        } else if (TopLayer() == "UICharacterPopup") {
            ASSERT_TRUE(Press("UICustomButton", 1));
        }
        Read();
        ReturnToLobby();
        // A scene that stayed the same would be played over and over by the loop in `PlayRound`.
        // The failure recorded here is what ends that loop.
        ASSERT_NE(Player().STORY.SCENE_NUMBER, scene);
    }

    void PlaySideStories() {
        // Gives 503 for Rowan, 505 for Isolde and 507 for Bram. It needs a friend, which
        // `PlayRound` sees to.
        const int gift = 503 + 2 * (m_Friend - kRowan);
        ASSERT_TRUE(Press("NavRoom") && Press("UIRoomSlot", m_Friend - kRowan) && Press(Format("P_{0}", gift)));
        Read();
        ReturnToLobby();

        ASSERT_TRUE(Press("NavDiary") && Press("DiaryTab", m_Friend - kRowan) && Press("UIDiaryMemoryButton"));
        Read();
        ReturnToLobby();
    }

    /// From the lobby after the prologue to the title after the ending in that slot.
    void PlayRound(int endingSlot, bool dressesForCriticals) {
        // A failed `ASSERT` leaves only the helper it stands in, hence the question after failures
        // before each scene. A `NEXT` of 0 marks the scene after which the ending is chosen.
        while (!HasFailure() && StoryManager::GetNextDirectionData()->SCENE_NUMBER.NEXT != 0)
            PlayNextScene(dressesForCriticals);
        if (m_Friend != kNobody)
            PlaySideStories();
        ASSERT_TRUE(Press("OnTouchEnterStory") && Press("UIEndingSlot", endingSlot));
        Read();
        ASSERT_TRUE(Reach("UIEndingIllust") && Press("OnTouchConfirm") && AnswerYes() && Reach("UITitle"));
    }

    // Compares the data the game has built up through play with what it holds after signing in
    // again. `diff` lists the changes between the two, so an empty array means they are equal.
    void ExpectServerAgrees() {
        const Json merged = PlayerSnapshot();
        NetworkManager::Instance().ResSignIn(Quillmoor::BackendManager::kAUTH_STATE::Success);
        Settle();
        EXPECT_EQ(Json::diff(merged, PlayerSnapshot()), Json::array());
    }

    int m_Friend = kNobody;
    std::set<std::string> m_Seen;
};

TEST_F(PlayThrough, FiveRoundsReachEveryEpisodeAndEveryEnding) {
    struct Round {
        int companion, endingSlot;
        bool dressesForCriticals;
    };
    // Between them the rounds take each ending slot from 0 to 4 once and each friend once, and
    // they meet the critical episodes both with and without the right uniform.
    constexpr Round kRounds[] = {
        {kRowan, 1, false}, {kIsolde, 2, true}, {kBram, 3, true}, {kNobody, 0, false}, {kNobody, 4, true}};

    StartAs("Wren");
    for (int count = 0; const Round& round : kRounds) {
        m_Friend = round.companion;
        // The first round runs on from the name prompt into the prologue. Later ones begin at the
        // title, where the ending before has left the game.
        if (count > 0) {
            ASSERT_TRUE(Press("OnTouchStart") && DismissGreetings() && Press("OnTouchEnterStory"));
        }
        Read();
        ReturnToLobby();
        PlayRound(round.endingSlot, round.dressesForCriticals);
        ASSERT_FALSE(HasFailure());
        ASSERT_EQ(Player().STORY.ROUND, ++count);
        ExpectServerAgrees();
    }
    for (const DirectionData& episode : TableManager::Instance().GetDirectionData())
        EXPECT_TRUE(Data().IsClearStoryAll(episode.INDEX)) << episode.DIRECTION_FILE;

    // The diary replays the hidden ending, which starts no new round.
    ASSERT_TRUE(Press("OnTouchStart") && DismissGreetings() && Press("OnTouchEnterStory"));
    Read();
    ReturnToLobby();
    ASSERT_TRUE(Press("NavDiary") && Press("OnTouchHiddenEnding"));
    Read();
    ReturnToLobby();
    EXPECT_EQ(Player().STORY.ROUND, std::ssize(kRounds));

    RecordProperty("game_seconds", static_cast<int>(Scene::Current().GetClocks().now));
}

class KoreanPlayThrough : public PlayThrough {
protected:
    KoreanPlayThrough() : PlayThrough("ko_KR") {}
};

TEST_F(KoreanPlayThrough, ThePrologueSaysTheNameWithTheRightPostpositions) {
    StartAs("민준");
    Read();
    EXPECT_TRUE(Data().IsClearStory(kPrologue));

    const auto saw = [&](std::string_view part) {
        return std::ranges::any_of(m_Seen, [&](const std::string& text) { return text.find(part) != text.npos; });
    };
    // The name ends in a consonant, which decides the form of each postposition.
    EXPECT_TRUE(saw("민준이라고") && saw("민준은 ") && saw("민준아!"));
    // A bracket right after the name would be a postposition with both forms still written out,
    // and `{0}` a place where no name was put in.
    EXPECT_FALSE(saw("민준(") || saw("{0}"));
}

} // namespace
