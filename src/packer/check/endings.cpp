/*
 * Plays through the episode table to find endings that cannot be reached and episodes after which
 * nothing follows. StoryWalk first collects the items that can be had, then goes over the episodes
 * again and again, marking those whose scene is open and whose conditions can hold, until a pass
 * marks nothing new. Playing a main episode opens its next scene, and a played episode may fulfil
 * conditions of others. CheckEndings then reads the finished walk.
 */
#include "base/record.h"
#include "packer/check/checks.h"
#include "packer/check/table_values.h"

#include <algorithm>

namespace Packer {
namespace {

/// As a gift's CHAR_CODE.
constexpr int kAnyCharacter = 1;

struct Condition {
    ConditionType NEED_TYPE{};
    int NEED_INDEX = 0;
    int NEED_QTY = 0;

    BOOST_DESCRIBE_CLASS(Condition, (), (NEED_TYPE, NEED_INDEX, NEED_QTY), (), ())
};

// Episodes are linked by scene number: one can follow another if its CURRENT equals the other's
// NEXT. Several with the same CURRENT are branches.
struct Scenes {
    int CURRENT = 0;
    int NEXT = 0;

    BOOST_DESCRIBE_CLASS(Scenes, (), (CURRENT, NEXT), (), ())
};

struct Episode {
    int INDEX = 0;
    EpisodeType TYPE{};
    Scenes SCENE_NUMBER;
    std::vector<Condition> IF;

    [[nodiscard]] bool IsEnding() const { return TYPE == EpisodeType::Ending || TYPE == EpisodeType::Hidden; }
    [[nodiscard]] bool IsSideStory() const { return TYPE == EpisodeType::Gift || TYPE == EpisodeType::Memory; }

    BOOST_DESCRIBE_CLASS(Episode, (), (INDEX, TYPE, SCENE_NUMBER, IF), (), ())
};

/// Follows the story as a player would who has all the rounds and gems in the world.
class StoryWalk {
public:
    explicit StoryWalk(const Catalogue& catalogue)
        : m_Catalogue(catalogue),
          m_Episodes(FromJson<std::vector<Episode>>(*catalogue.TableNamed("DIRECTION_SEQ").rows)) {
        // Must come before the passes, since CanHold looks items up in this set and it does not
        // change later.
        FindObtainableItems();
        // The first value of "before" cannot equal the empty set's size, so at least one pass is
        // made. More may be needed because an episode can depend on one further down the table.
        // The played set only grows and holds no more entries than there are episodes, so the loop
        // ends.
        for (std::size_t before = m_Episodes.size() + 1; before != m_Played.size();) {
            before = m_Played.size();
            for (const Episode& episode : m_Episodes)
                PlayIfPossible(episode);
        }
    }

    [[nodiscard]] const std::vector<Episode>& Episodes() const { return m_Episodes; }
    [[nodiscard]] bool IsPlayed(const Episode& episode) const { return m_Played.contains(episode.INDEX); }

    // Side stories neither need a successor nor count as one. Endings do need one: an ending whose
    // NEXT is 0 passes if a main episode of scene 0 can be played.
    [[nodiscard]] bool IsDeadEnd(const Episode& episode) const {
        const auto follows = [&](const Episode& next) {
            return next.SCENE_NUMBER.CURRENT == episode.SCENE_NUMBER.NEXT && IsPlayed(next) && !next.IsSideStory();
        };
        return IsPlayed(episode) && !episode.IsSideStory() && std::ranges::none_of(m_Episodes, follows);
    }

private:
    void FindObtainableItems() {
        for (const Table& table : m_Catalogue.Tables()) {
            table.ForEachRow([&](const Json& row, const std::string&) {
                // Only the shop has rows that can be switched off. Rewards in other tables and in
                // scripts count wherever they stand.
                if (table.name == "SHOP" && !MemberOr<bool>(row, "ACTIVE"))
                    return;
                for (const char* list : {"REWARD", "REWARD_LIST"})
                    ForEachAt(row, list,
                              [&](const Json& reward) { m_Obtainable.insert(MemberOr<int>(reward, "ITEM_CODE")); });
            });
        }
    }

    // A side story waits for no scene and opens none, but once played it can fulfil a Story
    // condition. Repeating the call for a played episode changes nothing.
    void PlayIfPossible(const Episode& episode) {
        const auto canHold = [&](const Condition& condition) { return CanHold(condition, episode); };
        if ((episode.IsSideStory() || m_Scenes.contains(episode.SCENE_NUMBER.CURRENT)) &&
            std::ranges::all_of(episode.IF, canHold)) {
            m_Played.insert(episode.INDEX);
            if (!episode.IsSideStory())
                m_Scenes.insert(episode.SCENE_NUMBER.NEXT);
        }
    }

    [[nodiscard]] bool CanHold(const Condition& condition, const Episode& episode) const {
        switch (condition.NEED_TYPE) {
        case ConditionType::Favor: return condition.NEED_QTY <= MostFavor(condition.NEED_INDEX);
        case ConditionType::Clothes: return m_Obtainable.contains(condition.NEED_INDEX);
        // Depends on earlier plays, so an episode refused in one pass may be accepted in the next.
        case ConditionType::Story: return m_Played.contains(condition.NEED_INDEX);
        case ConditionType::Character: return !episode.IsEnding();
        }
        // Reached only by a NEED_TYPE that is none of the four, which keeps the episode from being
        // played.
        return false;
    }

    // Gifts can be given without end, so a single obtainable one lifts favor to the character's
    // MAX_FAVOR. Without one the choices set the bound: with a maximum of 100 and 60 from choices
    // the answer is 60. A character missing from the table has a limit of 0.
    [[nodiscard]] int MostFavor(int character) const {
        int limit = 0;
        m_Catalogue.TableNamed("CHARACTER").ForEachRow([&](const Json& row, const std::string&) {
            if (MemberOr<int>(row, "INDEX") == character)
                limit = MemberOr<int>(row, "MAX_FAVOR");
        });
        return HasGift(character) ? limit : std::min(limit, FavorFromChoices(character));
    }

    // The gift must suit the character, raise favor and be obtainable.
    [[nodiscard]] bool HasGift(int character) const {
        bool found = false;
        m_Catalogue.TableNamed("ITEM").ForEachRow([&](const Json& item, const std::string&) {
            const int taker = MemberOr<int>(item, "CHAR_CODE");
            found |= (taker == character || taker == kAnyCharacter) && MemberOr<int>(item, "FAVOR") > 0 &&
                     m_Obtainable.contains(MemberOr<int>(item, "ITEM_CODE"));
        });
        return found;
    }

    /// With the best option of every group.
    [[nodiscard]] int FavorFromChoices(int character) const {
        // A player takes one option of a group, so only the best counts. Options worth 5 and 3 in
        // one group and 2 in another add up to 7. A group starts at 0, so losses are not
        // subtracted.
        std::map<int, int> bestOfGroup;
        m_Catalogue.TableNamed("SELECT").ForEachRow([&](const Json& option, const std::string&) {
            int& best = bestOfGroup[MemberOr<int>(option, "GROUP_CODE")];
            ForEachAt(option, "REWARD", [&](const Json& reward) {
                if (MemberOr<RewardType>(reward, "TYPE") == RewardType::Favor &&
                    MemberOr<int>(reward, "ITEM_CODE") == character)
                    best = std::max(best, MemberOr<int>(reward, "QTY"));
            });
        });
        int sum = 0;
        for (const auto& [group, best] : bestOfGroup)
            sum += best;
        return sum;
    }

    // Held by reference, so the catalogue must outlive the walk.
    const Catalogue& m_Catalogue;
    std::vector<Episode> m_Episodes;
    std::set<int> m_Obtainable;
    // Scene 0 is open from the start, otherwise no main episode could ever be played.
    std::set<int> m_Scenes{0};
    std::set<int> m_Played;
};

} // namespace

void CheckEndings(const Catalogue& catalogue, Faults& faults) {
    const StoryWalk walk(catalogue);
    const std::filesystem::path& source = catalogue.TableNamed("DIRECTION_SEQ").source;
    for (const Episode& episode : walk.Episodes()) {
        // An episode gets at most one of the two faults, since a dead end must have been played
        // and an unreachable ending must not.
        if (walk.IsDeadEnd(episode))
            faults.push_back({source, Format("INDEX {0}: no episode of its next scene, {1}, can be played",
                                             episode.INDEX, episode.SCENE_NUMBER.NEXT)});
        if (episode.IsEnding() && !walk.IsPlayed(episode))
            faults.push_back({source, Format("INDEX {0}: this ending cannot be reached", episode.INDEX)});
    }
}

} // namespace Packer
