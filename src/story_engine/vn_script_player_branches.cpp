// The ways through an episode other than from one record to the next: options, skipping and starting part-way.
//
// The options of a choice follow their choice point, one after the other. Each is a button's text and then its lines,
// all under one branch tag. After the last, the line that held the choice point goes on.
//
//     INDEX  10            11      12    13    14      15    16
//     tag    0             1       1     1     2       2     0
//            choice point  button  line  line  button  line  main line

#include "story_engine/vn_script_player.h"

#include <algorithm>

namespace Quillmoor {

namespace {

constexpr int kMainLine = 0;
constexpr auto kNoExit = VNStoryData::kESCAPE::None;

bool HasOffer(const VNStoryData& record) {
    return record.IsPrompt() || !record.REWARD.IsEmpty();
}

VNScriptPlayer::kSTATE TalkStateFor(int tag) {
    return tag == kMainLine ? VNScriptPlayer::kSTATE::Talk : VNScriptPlayer::kSTATE::SelectTalk;
}

} // namespace

// Options.

/// The first record from `index` on that is of the main line or carries `outerTag`.
VNRecord VNScriptPlayer::FindRejoin(int index, int outerTag) const {
    VNRecord record = m_ListOfStoryData.Find(index);
    while (record && record->BranchTag() != kMainLine && record->BranchTag() != outerTag)
        record = m_ListOfStoryData.Find(++index);
    return record;
}

/// Passes over the sibling options, back to the line that held the choice point.
VNRecord VNScriptPlayer::LeaveOption(int index) {
    const VNRecord record = FindRejoin(index, m_ParentsSelectType);
    if (record) {
        m_SelectType = std::exchange(m_ParentsSelectType, kMainLine);
        m_State = TalkStateFor(m_SelectType);
    }
    return record;
}

/// What to present, while an option plays, in place of the record that comes next in the file.
VNRecord VNScriptPlayer::FollowBranch(int previousIndex, VNRecord next) {
    if (const VNRecord previous = m_ListOfStoryData.Find(previousIndex))
        m_SelectType = previous->BranchTag();
    if (m_SelectType == m_ParentsSelectType) {
        m_SelectType = next->BranchTag();
    } else if (m_SelectType != next->BranchTag()) {
        next = LeaveOption(next->INDEX);
    }
    return next;
}

VNRecord VNScriptPlayer::FindOptionStart(int currentIndex, int nextIndex) {
    const VNRecord current = m_ListOfStoryData.Find(currentIndex);
    const VNRecord button = m_ListOfStoryData.Find(nextIndex - 1);
    const VNRecord next = m_ListOfStoryData.Find(nextIndex);
    if (!current || !button || !next)
        return nullptr;
    if (const bool hasLines = button->BranchTag() == next->BranchTag(); !hasLines)
        return FindRejoin(nextIndex, kMainLine);
    if (current->BranchTag() != m_ParentsSelectType && current->BranchTag() != next->BranchTag())
        return LeaveOption(nextIndex);
    return next;
}

bool VNScriptPlayer::MoveToSelect(int currentIndex, int nextIndex) {
    m_State = kSTATE::SelectTalk;
    const VNRecord start = FindOptionStart(currentIndex, nextIndex);
    return MoveToNext(start ? start->INDEX : m_ListOfStoryData.LastIndex() + 1, false);
}

// Skipping and starting part-way. Both fold the records that they pass into one, and present that.

bool VNScriptPlayer::CheckFollowingData(VNStoryData& srcData, VNStoryData& dstData, bool) {
    if (!srcData.SOUND.BGM.empty())
        dstData.SOUND.BGM = srcData.SOUND.BGM;
    if (!srcData.SOUND.SFX.empty())
        dstData.SOUND.SFX = srcData.SOUND.SFX;
    if (!srcData.BG.IMAGE_NAME.empty())
        dstData.BG = srcData.BG;
    dstData.INDEX = srcData.INDEX;
    dstData.ILLUST = srcData.ILLUST;
    dstData.SCRIPT = srcData.SCRIPT;
    dstData.SCREEN_EFFECT = srcData.SCREEN_EFFECT;
    dstData.SELECT = srcData.SELECT;
    dstData.CHARACTER = srcData.CHARACTER;
    dstData.INFERENCE = srcData.INFERENCE;
    dstData.REWARD = srcData.REWARD;
    return true;
}

bool VNScriptPlayer::CanSkip() const {
    const VNRecord current = m_ListOfStoryData.Find(m_Index);
    return IsTalking() && current && current->ESCAPE == kNoExit && !HasOffer(*current);
}

/// The record that a tap would present after the current one, or empty at the end. The index stays.
VNRecord VNScriptPlayer::NextToFold() {
    const VNRecord next = m_ListOfStoryData.Find(m_Index + 1);
    if (!next || m_State != kSTATE::SelectTalk)
        return next;
    // Past the sibling options, and back to the option that holds a nested choice, or to the main line.
    return FollowBranch(m_Index, next);
}

/// Leaves the index on the last record folded. Empty when there was none to fold.
VNRecord VNScriptPlayer::FoldUntilStop() {
    VNRecord merged;
    for (;;) {
        // A prompt or a reward inside an option, or on the record where it rejoins, does not hold the skip.
        const bool inOption = m_State == kSTATE::SelectTalk;
        const VNRecord record = NextToFold();
        if (!record)
            break;
        if (!merged)
            merged = std::make_shared<VNStoryData>();
        m_Index = record->INDEX;
        m_EscapeType = record->ESCAPE;
        const bool goesOn = CheckFollowingData(*record, *merged, true);
        if (record->BranchTag() == kMainLine)
            m_State = kSTATE::Talk;
        if (!goesOn || m_EscapeType != kNoExit || record->IsChoicePoint() || (!inOption && HasOffer(*record)))
            break;
    }
    return merged;
}

void VNScriptPlayer::Skip() {
    if (const VNRecord merged = CanSkip() ? FoldUntilStop() : nullptr) {
        PlayEffect(merged->SOUND);
        UpdateData(merged, true);
    }
}

/// Folds the lines of the options taken at a choice point, and answers the last index that this has dealt with.
int VNScriptPlayer::FoldTakenOptions(const VNStoryData& choicePoint, const std::vector<int>& taken,
                                     VNStoryData& merged) {
    int last = choicePoint.INDEX;
    for (const VNSelectData& row : m_ListOfSelectData) {
        if (row.GROUP_CODE != choicePoint.SELECT.GROUP_CODE || std::ranges::count(taken, row.SELECT_INDEX) == 0)
            continue;
        const VNRecord button = m_ListOfStoryData.Find(row.BUTTON_INDEX);
        if (!button || button->INDEX <= choicePoint.INDEX)
            continue;
        for (last = button->INDEX; last < m_Index; ++last) {
            const VNRecord record = m_ListOfStoryData.Find(last + 1);
            if (record && record->BranchTag() == kMainLine)
                break;
            if (record && record->BranchTag() == button->BranchTag())
                CheckFollowingData(*record, merged, false);
        }
    }
    return last;
}

void VNScriptPlayer::PlayFollowing(int index, const std::vector<int>& selectedGroups, kSCRIPT_TYPE type) {
    const VNRecord target = m_ListOfStoryData.Find(index);
    m_ScriptType = type;
    m_EscapeType = target ? target->ESCAPE : kNoExit;
    m_Index = target ? index : 0;
    if (target) {
        m_State = TalkStateFor(target->BranchTag());
        const auto merged = std::make_shared<VNStoryData>();
        for (int at = 1; at <= index; ++at) {
            const VNRecord record = m_ListOfStoryData.Find(at);
            if (record)
                CheckFollowingData(*record, *merged, false);
            if (record && record->IsChoicePoint())
                at = FoldTakenOptions(*record, selectedGroups, *merged);
        }
        UpdateData(merged, false);
    }
    OnPlay();
}

} // namespace Quillmoor
