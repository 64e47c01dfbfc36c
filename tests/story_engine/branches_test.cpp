/*
 * Checks how the script player walks through choices, by lines, by skips and from a start part
 * way. A script is written as a string of branch tags, which `Lay` turns into records and option
 * rows; `Load` hands both to the player, and the tests compare the record indexes it passes. Rows
 * may be altered between `Lay` and `Load`, which is how the tests make broken jumps. The last test
 * compares skipping with tapping on random scripts.
 */
#include "platform/scene/random.h"
#include "story_test.h"

namespace {

using testing::ElementsAre;
using Indexes = std::vector<int>;
constexpr auto kDialogue = VNScriptPlayer::kSCRIPT_TYPE::Script;

/// The tags of a few options, the first tagged `firstTag`, each of a few records. Some hold a choice of their own,
/// whose options are tagged from 5, and go on after it.
std::string RandomOptions(int firstTag, bool mayNest) {
    std::string tags;
    // Two to four options are made, so tags from 1 end at 4 at the latest and tags from 5 at 8.
    // This keeps a tag to one digit and each nesting level to its own four tags.
    for (int tag = firstTag, end = firstTag + Random::Range(2, 5); tag < end; ++tag) {
        const char mark = static_cast<char>('0' + tag);
        tags += std::string(Random::Range(1, 5), mark);
        if (mayNest && Random::Range(0, 3) == 0)
            tags += "?" + RandomOptions(5, false) + std::string(Random::Range(0, 3), mark);
    }
    return tags;
}

class BranchesTest : public StoryTest {
protected:
    /// A record for each digit, which is its branch tag. A "?" makes the record before it a choice point, with a
    /// button at the first record of each larger tag before the choice point's own line, or an outer one, goes on.
    void Lay(std::string_view tags) {
        m_Records.clear();
        for (const char mark : tags) {
            // The mark changes the record already laid, so a string must not begin with "?".
            if (mark == '?')
                m_Records.back().SELECT.GROUP_CODE = m_Records.back().INDEX;
            else
                m_Records.push_back(
                    {.INDEX = static_cast<int>(m_Records.size()) + 1, .SCRIPT = {.SELECT_TYPE = mark - '0'}});
        }
        // The rows are made in a second pass because a choice point has to look ahead at the
        // records after it.
        m_Options.clear();
        for (const VNStoryData& record : m_Records) {
            if (record.IsChoicePoint())
                AddOptions(record);
        }
    }

    /// An option's `SELECT_INDEX` is that of its button. Tags from 5 up belong to nested choices.
    void AddOptions(const VNStoryData& point) {
        // Tag 0 gives level 0, tags 1 to 4 give (1 + 3) / 4 = 1 to (4 + 3) / 4 = 1, and 5 to 8
        // give 2.
        const auto level = [](const VNStoryData& record) { return (record.BranchTag() + 3) / 4; };
        int tag = point.BranchTag();
        // Indexes count from 1, so `begin() + point.INDEX` is the record after the point. In
        // "0?111220" the tag changes at records 2 and 5, which become the buttons, and record 7
        // ends the search. Deeper records are passed over without touching `tag`, so an option
        // that goes on after a nested choice gets no second button.
        for (auto at = m_Records.begin() + point.INDEX; at != m_Records.end() && level(*at) > level(point); ++at) {
            if (level(*at) == level(point) + 1 && std::exchange(tag, at->BranchTag()) != at->BranchTag())
                m_Options.push_back({.GROUP_CODE = point.INDEX, .SELECT_INDEX = at->INDEX, .BUTTON_INDEX = at->INDEX});
        }
    }

    void Load() {
        m_Player.Hide();
        m_Player.SetEpisodeData(m_Records);
        m_Player.SetSelectData(m_Options);
        m_Player.endings.clear();
        m_Player.folded.clear();
        m_Player.music.clear();
    }

    void Start() {
        Load();
        m_Player.Play(kDialogue);
    }

    /// Taps to the end, taking the options at these places, and answers the records seen.
    Indexes PlayThrough(const Indexes& picks) {
        Start();
        Indexes seen;
        // Each choice met uses up one pick, so `picks` must hold enough of them. The limit of 100
        // stops a script that runs in a circle.
        for (auto pick = picks.begin(); m_Player.endings.empty() && seen.size() < 100;) {
            // After an option that leads past the last record, the index may have no record behind
            // it and is not noted.
            if (m_Player.GetCurrentIndex() <= std::ssize(m_Records))
                seen.push_back(m_Player.GetCurrentIndex());
            if (m_Player.State() == State::Select)
                Layer<TestChoices>().Take(*pick++);
            else
                Tap();
        }
        return seen;
    }

    std::vector<VNStoryData> m_Records;
    std::vector<VNSelectData> m_Options;
};

// The button's own record is not among those seen: in "0?111220" the first option has records 2 to
// 4 but shows 3 and 4, then rejoins at 7. An option of one record shows none, as in "0?1220",
// which goes from 1 to 5.
TEST_F(BranchesTest, AnOptionPlaysItsOwnLinesAndRejoins) {
    const struct {
        const char* tags;
        Indexes picks, seen;
    } cases[] = {
        {"0?111220", {0}, {1, 3, 4, 7}},
        {"0?111220", {1}, {1, 6, 7}},
        {"0?1220", {0}, {1, 5}},
        {"0?1120", {1}, {1, 5}},
        {"0?11?556611220", {0, 0}, {1, 3, 5, 8, 9, 12}},
        {"0?11?56611220", {0, 0}, {1, 3, 11}},
        {"0?11220?11220", {0, 1}, {1, 3, 6, 10, 11}},
        // These lead past the last record.
        {"0?1122", {0}, {1, 3}},
        {"0?122", {0}, {1}},
        {"0?112", {1}, {1}},
    };
    for (const auto& [tags, picks, seen] : cases) {
        Lay(tags);
        EXPECT_EQ(PlayThrough(picks), seen) << tags;
    }
}

TEST_F(BranchesTest, ARowThatPointsNowhereEndsTheEpisode) {
    for (const int button : {99, 0, -7}) {
        Lay("00?11220");
        m_Options[0].BUTTON_INDEX = button;
        EXPECT_THAT(PlayThrough({0}), ElementsAre(1, 2));
    }
}

TEST_F(BranchesTest, SkipFoldsTheOptionTakenAndStopsAtWhatNeedsThePlayer) {
    Lay("0?11122000000");
    // The vector counts from 0, so the reward is on record 8 and the escape on record 10.
    m_Records[7].REWARD = {0, 5, 1};
    m_Records[9].ESCAPE = VNStoryData::kESCAPE::Failure;
    Start();
    m_Player.Skip();
    Layer<TestChoices>().Take(0);
    m_Player.Skip();
    m_Player.Skip();
    // Record 3 was on screen when the skip began and is not folded. The second skip adds nothing,
    // as the reward holds the player at 8.
    EXPECT_THAT(m_Player.folded, ElementsAre(4, 7, 8));
    EXPECT_EQ(m_Player.State(), State::Talk);

    Tap();
    m_Player.Skip();
    m_Player.Skip();
    Tap();
    EXPECT_EQ(m_Player.GetCurrentIndex(), 10);
    EXPECT_THAT(m_Player.endings, ElementsAre(VNStoryData::kESCAPE::Failure));
}

TEST_F(BranchesTest, StartingPartWayFoldsTheWayThere) {
    const struct {
        int index;
        Indexes taken, folded;
        State state;
    } cases[] = {
        {8, {6}, {1, 2, 7, 8}, State::Select},
        {13, {3, 11}, {1, 2, 4, 5, 8, 12, 13}, State::Talk},
        {4, {3}, {1, 2, 4}, State::SelectTalk},
        {7, {}, {1, 2, 3, 4, 5, 6, 7}, State::SelectTalk},
        {99, {}, {}, State::None},
    };
    Lay("00?111220?11220");
    for (const auto& [index, taken, folded, state] : cases) {
        Load();
        // The last case expects no state at all, so the one before must leave none behind.
        m_Player.DisposeState();
        m_Player.PlayFollowing(index, taken, kDialogue);
        EXPECT_EQ(m_Player.folded, folded);
        EXPECT_EQ(m_Player.State(), state) << index;
    }
    EXPECT_EQ(m_Player.GetLastSelectIndex(11), 8);

    // `SELECT_INDEX` is still 3, so the row still matches the option taken. Only its jump leads
    // back, to a record before the choice point at 2.
    m_Options[0].BUTTON_INDEX = 1;
    Load();
    m_Player.PlayFollowing(3, {3}, kDialogue);
    EXPECT_THAT(m_Player.folded, ElementsAre(1, 2, 3)) << "a row that points back is passed over";
}

TEST_F(BranchesTest, SkippingStopsWhereTappingWouldWithTheSameStage) {
    const auto finishStages = [&] {
        while (m_Player.IsEnableDirection())
            m_Player.FinishDirection();
    };
    /// Where the player stops, and every line on the way.
    const auto play = [&](bool skips, int seed) {
        Start();
        std::vector<std::string> stops;
        Indexes lines{m_Player.GetCurrentIndex()};
        for (;;) {
            if (skips) {
                m_Player.folded.clear();
                m_Player.Skip();
                lines.insert(lines.end(), m_Player.folded.begin(), m_Player.folded.end());
            }
            finishStages();
            // The line, the picture and the tune go into the text along with the index, so a skip
            // must also leave the stage as the folded records would have set it.
            const std::string stage = Format("{0} {1} {2} {3}", m_Player.GetCurrentIndex(), Line(),
                                             Shown<UIBaseBackground>(), m_Player.music);
            if (m_Player.State() == State::Select) {
                stops.push_back(stage);
                TestChoices& choices = Layer<TestChoices>();
                // Both runs have made equally many stops here, so they take the same option. With
                // seed 3, the first stop and three options, it is (3 + 1) % 3 = 1, the second.
                choices.Take((seed + stops.size()) % choices.m_List.size());
            } else if (!m_Player.MoveToNext(false)) {
                stops.push_back(stage);
                return std::pair(stops, lines);
            } else {
                EXPECT_FALSE(skips) << "the skip stopped short at " << stage;
            }
            lines.push_back(m_Player.GetCurrentIndex());
        }
    };

    for (int script = 0; script < 200; ++script) {
        std::string tags;
        // At least one line of tag 0 goes before each "?", so that the choice point is never a
        // record of the options before it.
        for (int choice = Random::Range(0, 5); choice >= 0; --choice)
            tags += std::string(Random::Range(1, 4), '0') + "?" + RandomOptions(1, true);
        Lay(tags + std::string(Random::Range(0, 3), '0'));
        for (VNStoryData& record : m_Records) {
            record.SCRIPT.ENGLISH = Format("Line {0}", record.INDEX);
            record.BG.IMAGE_NAME = std::array{"a", "b", "", "", ""}[Random::Range(0, 5)];
            record.SOUND.BGM = Random::Range(0, 4) == 0 ? Format("Tune {0}", record.INDEX) : "";
        }
        ASSERT_EQ(play(true, script), play(false, script)) << tags;
    }
}

} // namespace
