#pragma once

#include "data/constants.h"
#include "data/records/direction_data.h"
#include "data/records/item_qty_data.h"
#include "story/episode/ending_kind.h"
#include "story/episode/story_audio.h"
#include "story_engine/vn_script_manager.h"

/// Runs the game's episodes on the story engine: starts one, keeps the choices taken, saves the clear and leads the
/// player back out. Nothing is saved on the way, so an episode that is left starts from its first line again.
class StoryManager final : public Quillmoor::VNScriptManager<StoryManager> {
public:
    /// Rows of the episode table, in table order.
    using Episodes = std::vector<const DirectionData*>;

    /// Loads the choice table and opens the story's layers, hidden.
    void LoadDefaultResources();
    void UpdateVibrate();

    // Entering. Without its row, or when the server refuses, an entry does nothing and reports no success.

    /// The player's next episode. A player without a name is asked for one first.
    void EnterStory(Action successCallback, Action failureCallback = {});
    /// An episode whose start the caller has already cleared with the server.
    void EnterStory(int index, Action successCallback);
    void EnterReplay(int directionIndex, Action successCallback);
    void EnterEnding(Action successCallback, const DirectionData* data);
    bool EnterReplayHiddenEnding(Action successCallback);
    bool EnterGiftStory(const DirectionData* data);

    // The episode in play.

    /// Empty between episodes.
    [[nodiscard]] const DirectionData* GetCurrentDirectionData() const;
    /// A replay saves nothing, and takes the saved choices by itself.
    [[nodiscard]] bool IsReplay() const { return m_IsReplay; }
    /// True during the return fade, when the story takes no more input.
    [[nodiscard]] bool IsLeaving() const { return m_IsLeaving; }
    /// Puts the list away, notes the option unless this is a replay, and plays its lines.
    void TakeOption(const Quillmoor::VNSelectData& option);
    void AddSelectIndex(int index);
    [[nodiscard]] const std::vector<int>& GetSelectIndexs() const { return m_ListOfSelectIndex; }

    void StoryFinishDirection() { FinishDirection(); }
    /// What a tap on the stage does, for a tap that a picture has caught.
    void TapStage();
    void Skip() override;
    void FinishEpisode(Quillmoor::VNStoryData::kESCAPE escapeType, bool giveUp) override;

    using VNScriptManager::GetText;
    [[nodiscard]] std::string GetText(const Quillmoor::VNScriptData& data) const override;

    /// The items of the last clear, if it was saved. Whoever shows them takes them out.
    [[nodiscard]] RewardQueue& ClearRewards() { return m_ClearRewards; }

    // The episode table. Of several rows that match, the first holds.

    /// Of the rows of the player's scene whose conditions hold, the one with the most conditions.
    [[nodiscard]] static const DirectionData* GetNextDirectionData();
    /// The row of the player's scene that has this condition, and meets it.
    [[nodiscard]] static const DirectionData* GetNextDirectionData(IfData::kTYPE type, int index);
    [[nodiscard]] static const DirectionData* GetDirectionData(int index);
    [[nodiscard]] static std::optional<DirectionData::kTYPE> GetDirectionType(int index);
    /// Unless `isSearchAll`, a critical scene is listed by its first row alone.
    [[nodiscard]] static Episodes GetDirectionDatas(DirectionData::kTYPE type, bool isSearchAll);
    [[nodiscard]] static const DirectionData* GetGiftDirectionData(int itemCode);
    [[nodiscard]] static Episodes GetMemoryDirectionDatas(int characterIndex);
    [[nodiscard]] static Episodes GetNightStory(int characterIndex);
    /// In any round. `nightIndex` counts from 1.
    [[nodiscard]] static bool IsClearNightStory(int characterIndex, int nightIndex);
    [[nodiscard]] static kCHARACTER GetWhoIsEndingData(int index);
    [[nodiscard]] static const DirectionData* GetEndingDirectionData(int characterIndex);
    [[nodiscard]] static const DirectionData* GetEndingDirectionData(EndingKind type);
    /// Whether the player may enter that ending. `data` becomes its row either way.
    static bool TryGetEndingCondition(EndingKind type, const DirectionData*& data);
    [[nodiscard]] static bool IsHiddenEndingCondition();
    /// The number of scenes on the way from the prologue to an ending.
    [[nodiscard]] static int GetCountStoryLine();
    /// How far along that way the episode lies, up to 1.
    [[nodiscard]] static float GetOrderStoryLine(int index);

private:
    enum class Viewing { FirstPlay, Replay };

    [[nodiscard]] static bool IsEnding(const DirectionData& episode);

    void UpdateApplicationFocus(bool /*active*/) override {}
    void PlayBGM(const Quillmoor::VNSoundData& data) override { m_Music.Direct(data.BGM); }
    void PlayEffect(const Quillmoor::VNSoundData& data) override { m_Sound.Direct(data.SFX); }
    void UpdateToNext() override;
    void OnChangedAuto() override;
    bool CheckFollowingData(Quillmoor::VNStoryData& src, Quillmoor::VNStoryData& dst, bool isSkip) override;
    [[nodiscard]] bool OnTouchIgnore() const override;
    /// Finishes all that runs and lets itself be finished.
    bool FinishDirection() override;
    /// One step of that. False when it changed nothing, because the running stage declined.
    bool FinishStage(bool& hasReachedLine);

    /// Runs `start` once the server has let the episode begin.
    void RequestStart(const DirectionData& episode, Action start, Action onFailure = {});
    void StartStory();
    void Prepare(Viewing viewing);
    void ShowCard(Action whenOver);
    void PlayWithOptionBar();
    void PlayScript();

    void OnCleared(RewardQueue rewards);
    [[nodiscard]] bool TookPaidChoice() const;
    void EscapeStory(bool isGiveUp);
    void ReturnFrom(const DirectionData& episode, bool isGiveUp);

    std::optional<DirectionData> m_CurrentDirection;
    std::vector<int> m_ListOfSelectIndex;
    RewardQueue m_ClearRewards;
    bool m_IsReplay = false;
    bool m_IsLeaving = false;
    StoryAudio m_Music{*this, StoryAudio::Output::Music};
    StoryAudio m_Sound{*this, StoryAudio::Output::Sound};
};
