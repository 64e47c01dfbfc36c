// StoryManager's answers about the episode table.

#include "base/log.h"
#include "data/data_manager.h"
#include "data/lookup.h"
#include "data/table_manager.h"
#include "story/story_manager.h"

#include <algorithm>
#include <set>

namespace {

using Kind = DirectionData::kTYPE;
using Need = IfData::kTYPE;
using Episodes = StoryManager::Episodes;

Episodes AllThat(const std::function<bool(const DirectionData&)>& matches) {
    return RowsWhere(TableManager::Instance().GetDirectionData(), matches);
}

const DirectionData* FirstThat(const std::function<bool(const DirectionData&)>& matches) {
    const auto& table = TableManager::Instance().GetDirectionData();
    const auto row = std::ranges::find_if(table, matches);
    // Points into the table's own storage, so the result is good only while the table stays as it
    // is. Null means that no row matches.
    return row == table.end() ? nullptr : &*row;
}

const DirectionData* Prologue() {
    return FirstThat([](const DirectionData& row) { return row.TYPE == Kind::Prologue; });
}

// Gift episodes are left out even if their scene number fits, so they never count as a step of the
// story.
bool IsInScene(const DirectionData& row, int scene) {
    return row.SCENE_NUMBER.CURRENT == scene && row.TYPE != Kind::Gift;
}

// One condition of type `Character` with this index is enough; a row's other conditions do not
// matter here.
Episodes OfCharacter(Kind kind, int characterIndex) {
    return AllThat([&](const DirectionData& row) {
        return row.TYPE == kind && std::ranges::any_of(row.IF, [&](const IfData& need) {
                   return need.NEED_TYPE == Need::Character && need.NEED_INDEX == characterIndex;
               });
    });
}

/// The first row of each scene from the prologue on, until the way ends or comes back on itself.
Episodes StoryLine() {
    Episodes line;
    const DirectionData* row = Prologue();
    // Follows `SCENE_NUMBER.NEXT` and takes the first fitting row in table order, whether or not
    // its conditions hold. Scenes 1, 2, 3 and back to 2 give three rows: the row of scene 2 is
    // already in the line, which ends a loop that would otherwise run forever.
    while (row) {
        line.push_back(row);
        const int next = row->SCENE_NUMBER.NEXT;
        row = FirstThat([next](const DirectionData& candidate) { return IsInScene(candidate, next); });
        if (row && (row->TYPE == Kind::Prologue || std::ranges::count(line, row) > 0))
            break;
    }
    return line;
}

} // namespace

const DirectionData* StoryManager::GetNextDirectionData() {
    const auto* story = DataManager::Instance().UserStoryData();
    // No story data, or scene 0, means that the story has not begun.
    if (!story || story->SCENE_NUMBER == 0)
        return Prologue();
    const Episodes open =
        AllThat([&](const DirectionData& row) { return IsInScene(row, story->SCENE_NUMBER) && row.IsCondition(); });
    // Of the rows whose conditions hold, the one with the most conditions wins, so a special
    // branch goes before the general one. Rows with 0, 2 and 1 conditions give the second. On a
    // tie the earlier row in the table wins.
    const auto best = std::ranges::max_element(open, {}, [](const DirectionData* row) { return row->IF.size(); });
    return best == open.end() ? nullptr : *best;
}

// Looks for a row of the current scene that answers to one given condition. Gift episodes can
// match here, and without story data the result is null, not the prologue.
const DirectionData* StoryManager::GetNextDirectionData(IfData::kTYPE type, int index) {
    const auto* story = DataManager::Instance().UserStoryData();
    return FirstThat([&](const DirectionData& row) {
        return story && row.SCENE_NUMBER.CURRENT == story->SCENE_NUMBER && row.IsCondition(type, index);
    });
}

const DirectionData* StoryManager::GetDirectionData(int index) {
    return FirstThat([index](const DirectionData& row) { return row.INDEX == index; });
}

std::optional<DirectionData::kTYPE> StoryManager::GetDirectionType(int index) {
    const DirectionData* row = GetDirectionData(index);
    return row ? std::optional(row->TYPE) : std::nullopt;
}

Episodes StoryManager::GetDirectionDatas(DirectionData::kTYPE type, bool isSearchAll) {
    const bool isOnePerScene = type == Kind::Critical && !isSearchAll;
    std::set<int> scenes;
    return AllThat([&](const DirectionData& row) {
        // Critical episodes come one per scene unless all are asked for: rows in scenes 4, 4 and 7
        // give two, as the second insert of 4 fails. The type is tested first, so that a row of
        // another type does not use up its scene.
        return row.TYPE == type && (!isOnePerScene || scenes.insert(row.SCENE_NUMBER.CURRENT).second);
    });
}

const DirectionData* StoryManager::GetGiftDirectionData(int itemCode) {
    return FirstThat(
        [&](const DirectionData& row) { return row.TYPE == Kind::Gift && row.PAY.NEED_INDEX == itemCode; });
}

Episodes StoryManager::GetMemoryDirectionDatas(int characterIndex) {
    return OfCharacter(Kind::Memory, characterIndex);
}

Episodes StoryManager::GetNightStory(int characterIndex) {
    return OfCharacter(Kind::Special, characterIndex);
}

bool StoryManager::IsClearNightStory(int characterIndex, int nightIndex) {
    const Episodes nights = GetNightStory(characterIndex);
    // Nights count from 1, so night 1 is `nights[0]`. A number outside the list is logged and
    // counts as not cleared.
    if (nightIndex < 1 || nightIndex > std::ssize(nights)) {
        Log::ErrorOnce("Character {0} has no night episode {1}", characterIndex, nightIndex);
        return false;
    }
    return DataManager::Instance().IsClearStoryAll(nights[nightIndex - 1]->INDEX);
}

bool StoryManager::IsEnding(const DirectionData& episode) {
    return episode.TYPE == Kind::Ending || episode.TYPE == Kind::Hidden;
}

// An unknown index or an ending without conditions gives `Player`, and several conditions give
// `Char5`. A single condition gives the character in its `NEED_INDEX`.
kCHARACTER StoryManager::GetWhoIsEndingData(int index) {
    const DirectionData* row = GetDirectionData(index);
    if (!row || row->IF.empty())
        return kCHARACTER::Player;
    return row->IF.size() > 1 ? kCHARACTER::Char5 : static_cast<kCHARACTER>(row->IF.front().NEED_INDEX);
}

const DirectionData* StoryManager::GetEndingDirectionData(int characterIndex) {
    // The player's own ending has no condition to search by, so it is found as the normal one.
    if (characterIndex == static_cast<int>(kCHARACTER::Player))
        return GetEndingDirectionData(EndingKind::Normal);
    return FirstThat([&](const DirectionData& row) {
        return row.TYPE == Kind::Hidden ||
               (row.TYPE == Kind::Ending && !row.IF.empty() && row.IF.front().NEED_INDEX == characterIndex);
    });
}

// Endings are told apart by their conditions: none is the normal one, more than one the hidden
// one, and a single `Favor` condition a companion's. `EndingKind::Char3` finds the ending whose
// only condition is `Favor` with index 3.
const DirectionData* StoryManager::GetEndingDirectionData(EndingKind type) {
    return FirstThat([type](const DirectionData& row) {
        if (!IsEnding(row))
            return false;
        if (type == EndingKind::Normal)
            return row.IF.empty();
        if (type == EndingKind::Hidden)
            return row.IF.size() > 1;
        return row.IF.size() == 1 && row.IF.front().NEED_TYPE == Need::Favor &&
               row.IF.front().NEED_INDEX == static_cast<int>(type);
    });
}

// Sets `data` even when the answer is false, so the caller can still use the row. It is null if no
// ending of this kind exists.
bool StoryManager::TryGetEndingCondition(EndingKind type, const DirectionData*& data) {
    data = GetEndingDirectionData(type);
    return DataManager::Instance().IsEndingCondition(data);
}

bool StoryManager::IsHiddenEndingCondition() {
    const DirectionData* hidden = FirstThat([](const DirectionData& row) {
        return row.TYPE == Kind::Hidden && std::ranges::count(row.IF, Need::Story, &IfData::NEED_TYPE) > 0;
    });
    return hidden && std::ranges::all_of(hidden->IF, [](const IfData& need) {
               return DataManager::Instance().IsClearStoryAll(need.NEED_INDEX);
           });
}

int StoryManager::GetCountStoryLine() {
    return static_cast<int>(StoryLine().size());
}

// Gives how far along the story line an episode stands: the third of four gives 0.75, the last
// gives 1. An episode off the line gives 1 as well, and an empty line ends there too, before the
// division.
float StoryManager::GetOrderStoryLine(int index) {
    const Episodes line = StoryLine();
    const auto row = std::ranges::find(line, index, &DirectionData::INDEX);
    if (row == line.end())
        return 1;
    return static_cast<float>(row - line.begin() + 1) / static_cast<float>(line.size());
}
