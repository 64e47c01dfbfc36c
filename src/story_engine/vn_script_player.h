#pragma once

#include "framework/layers/game_manager.h"
#include "story_engine/records/vn_episode.h"
#include "story_engine/records/vn_select_data.h"

#include <array>
#include <bitset>

enum class kAUTO { None, Fast, Fast2x };

namespace Quillmoor {

class UIBaseBackground;
class UIBaseCharacter;
class UIBaseChatting;
class UIBaseIllust;
class UIBaseInference;
class UIBaseReward;
class UIBaseScreenEffect;
class UIBaseScript;
class UIBaseSelect;
class UIBaseVNDebug;
class UIBaseVNLayer;

/// Plays the records of an episode, on a tap or by itself. Each record goes through a chain of stages, and each stage
/// waits for the direction of the one before:
///
///     background > debug > characters (the screen effect runs alongside) > illustrations > line > choice, prompt,
///     reward
///
/// A stage whose layer is not registered is passed over. The game's subclass loads the records, and supplies sound,
/// text and the end of the episode.
///
/// The chain keeps its record alive. A layer gets its part by reference, for the call only, and copies what it keeps.
class VNScriptPlayer : public QObject {
public:
    /// `Select` waits for `MoveToSelect`, and `SelectTalk` plays the lines of the option taken.
    enum class kSTATE { None, Talk, Select, SelectTalk };
    enum class kSCRIPT_TYPE { None, Script, Chatting };
    enum class kNOTIFY { UseAssetBundle, UseResourcesFolder };

    /// Closes the layers and forgets all records.
    void DisposeObject() override;
    /// Takes the whole story off the screen: nothing runs on, and its pictures are released.
    void Hide() override;
    void Notify(kNOTIFY value);

    // Registration: each opens the template at `path` as the layer T, and hides it.

    template <class T>
    void OnBackgroundEvent(std::string_view path) {
        m_Background = Register<T>(path);
    }
    template <class T>
    void OnCharacterEvent(std::string_view path) {
        m_Character = Register<T>(path);
    }
    template <class T>
    void OnScreenEffectEvent(std::string_view path) {
        m_ScreenEffect = Register<T>(path);
    }
    template <class T>
    void OnIllustEvent(std::string_view path) {
        m_Illust = Register<T>(path);
    }
    template <class T>
    void OnScriptEvent(std::string_view path) {
        m_Script = Register<T>(path);
    }
    template <class T>
    void OnChattingEvent(std::string_view path) {
        m_Chatting = Register<T>(path);
    }
    template <class T>
    void OnRewardEvent(std::string_view path) {
        m_Reward = Register<T>(path);
    }
    template <class T>
    void OnSelectEvent(std::string_view path, std::vector<VNSelectData> table) {
        m_Select = Register<T>(path);
        m_ListOfSelectData = std::move(table);
    }
    template <class T>
    void OnInferenceEvent(std::string_view path, std::vector<VNInferenceData> regions) {
        m_Inference = Register<T>(path);
        m_ListOfInferenceData = std::move(regions);
    }
    /// This one stays shown.
    template <class T>
    void OnDebug(std::string_view path) {
        m_Debug = OpenLayer<T>(path);
    }

    // Records.

    void SetEpisodeData(std::vector<VNStoryData> list) { m_ListOfStoryData = VNEpisode(std::move(list)); }
    void SetSelectData(std::vector<VNSelectData> list) { m_ListOfSelectData = std::move(list); }
    bool TryGetStoryData(int index, VNRecord& data) const;
    /// The line of the record with that `INDEX`, or the empty text.
    [[nodiscard]] std::string GetText(int index) const;
    [[nodiscard]] virtual std::string GetText(const VNScriptData& /*data*/) const { return {}; }
    /// The `INDEX` of the choice point that offers this option, or 0.
    [[nodiscard]] int GetLastSelectIndex(int selectIndex) const;

    // Moving through the episode.

    /// Presents the record with `INDEX` 1.
    void Play(kSCRIPT_TYPE type);
    /// Starts at a record, with the stage as the records before it left it. `selectedGroups` holds the `SELECT_INDEX`
    /// of the options taken on the way.
    virtual void PlayFollowing(int index, const std::vector<int>& selectedGroups, kSCRIPT_TYPE type);
    /// False at an exit mark, and when there is no such record; the index then stays at the one looked for.
    virtual bool MoveToNext(int nextIndex, bool isSkip);
    bool MoveToNext(bool isSkip) { return MoveToNext(m_Index + 1, isSkip); }
    /// Plays an option, from the record after its button. False when it leads nowhere: the next tap ends the episode.
    virtual bool MoveToSelect(int currentIndex, int nextIndex);
    /// Runs on to the next choice point, prompt, reward or exit mark, or to the end.
    virtual void Skip();
    /// A tap has found no next record, or the player gives up.
    virtual void FinishEpisode(VNStoryData::kESCAPE escapeType, bool giveUp) = 0;
    virtual void UpdateApplicationFocus(bool active) = 0;
    /// Stops playing. The layers stay as they are.
    void DisposeState();

    /// Whether a shown layer is still running its direction.
    [[nodiscard]] virtual bool IsEnableDirection() const;
    /// Finishes the first running stage, which starts the next, and answers whether the line was reached. A layer may
    /// decline, so a caller that repeats this stops when `DirectionFlags` stay the same.
    virtual bool FinishDirection();

    [[nodiscard]] kSTATE State() const { return m_State; }
    [[nodiscard]] bool IsPlay() const { return m_State != kSTATE::None; }
    [[nodiscard]] int GetCurrentIndex() const { return m_Index; }
    /// Whether a line is being typed.
    [[nodiscard]] bool GetIsScriptDirection() const;
    [[nodiscard]] kAUTO Auto() const { return m_Auto; }
    void SetAuto(kAUTO mode);
    [[nodiscard]] bool Vibration() const { return m_Vibration; }
    void SetVibration(bool vibration) { m_Vibration = vibration; }

protected:
    static constexpr float kLIMITED_DURATION = -1;
    static constexpr float kDEFAULT_DURATION = 1;
    static constexpr std::size_t kLayerCount = 10;

    // What the game supplies.

    virtual void PlayBGM(const VNSoundData& data) = 0;
    virtual void PlayEffect(const VNSoundData& data) = 0;
    /// The first step of presenting any record.
    virtual void UpdateToNext() = 0;
    /// Folds a record that is passed into the one that will be presented in its place. False stops a skip.
    virtual bool CheckFollowingData(VNStoryData& srcData, VNStoryData& dstData, bool isSkip);
    /// True makes the player ignore the finger, and holds auto mode.
    [[nodiscard]] virtual bool OnTouchIgnore() const { return false; }
    [[nodiscard]] virtual bool OnEscape() const { return m_EscapeType != VNStoryData::kESCAPE::None; }
    virtual void OnPlay() { m_SelectType = 0; }
    virtual void OnChangedAuto() {}

    // Presenting a record.

    virtual void UpdateData(VNRecord data, bool isSkip);
    virtual void UpdateAfterScript(const VNStoryData& data);
    /// Clears what belongs to one record. The background and the screen effect stay.
    virtual void HideUI();

    void UpdateBackground(VNBackgroundData& data, Action continuation);
    void UpdateDebug(const VNStoryData& data, Action continuation);
    void UpdateScreenEffect(VNScreenData& data);
    void UpdateCharacter(const std::vector<VNCharacterData>& data, int nameCode, Action continuation);
    void UpdateIllust(std::vector<VNIllustData>& data, Action continuation);
    void UpdateScript(VNScriptData& data, bool isSkip, Action continuation);
    void UpdateChatting(const VNScriptData& data, Action continuation);
    void UpdateSelect(const VNStorySelectData& data);
    void UpdateInference(const VNStoryInferenceData& data);
    void UpdateReward(const VNRewardData& data);

    [[nodiscard]] bool IsTalking() const { return m_State == kSTATE::Talk || m_State == kSTATE::SelectTalk; }
    /// Finishes what runs, or else advances, or else ends the episode.
    void OnTap();

    /// One bit for each layer, set while its direction flag is.
    [[nodiscard]] std::bitset<kLayerCount> DirectionFlags() const;

    VNEpisode m_ListOfStoryData;
    std::vector<VNSelectData> m_ListOfSelectData;
    std::vector<VNInferenceData> m_ListOfInferenceData;
    Ref<UIBaseBackground> m_Background;
    Ref<UIBaseCharacter> m_Character;
    Ref<UIBaseScreenEffect> m_ScreenEffect;
    Ref<UIBaseIllust> m_Illust;
    Ref<UIBaseVNDebug> m_Debug;
    Ref<UIBaseSelect> m_Select;
    Ref<UIBaseScript> m_Script;
    Ref<UIBaseChatting> m_Chatting;
    Ref<UIBaseInference> m_Inference;
    Ref<UIBaseReward> m_Reward;
    /// The exit mark of the record last presented.
    VNStoryData::kESCAPE m_EscapeType{};
    int m_Index = 0;
    kSTATE m_State = kSTATE::None;
    kSCRIPT_TYPE m_ScriptType = kSCRIPT_TYPE::None;
    kAUTO m_Auto = kAUTO::None;
    bool m_IsTouch = false;
    bool m_Vibration = true;
    Vec2 m_PrevTouchPos;
    /// The branch tag of the option being played, and that of the line that holds its choice point.
    int m_SelectType = 0;
    int m_ParentsSelectType = 0;

private:
    template <class T>
    static T* OpenLayer(std::string_view path) {
        GameManager::Instance().Push<T>(path);
        return GameManager::Instance().GetObject<T>();
    }
    template <class T>
    static T* Register(std::string_view path) {
        T* layer = OpenLayer<T>(path);
        if (layer) {
            layer->Hide();
            layer->SetEnableDirection(false);
        }
        return layer;
    }
    /// Null for those that are not registered.
    [[nodiscard]] std::array<UIBaseVNLayer*, kLayerCount> Layers() const;

    void Update(float deltaTime) override;
    void LateUpdate(float deltaTime) override;
    void FollowPress();

    enum class Stage { Background, Debug, Characters, Illustrations, Line, AfterLine };
    void RunStage(Stage stage, const VNRecord& data, bool isSkip);
    void BoundDuration(float& duration) const;

    /// The record that follows `previousIndex` in the branch being played, from `next` on; empty when none does.
    [[nodiscard]] VNRecord FollowBranch(int previousIndex, VNRecord next);
    [[nodiscard]] VNRecord LeaveOption(int index);
    [[nodiscard]] VNRecord FindOptionStart(int currentIndex, int nextIndex);
    [[nodiscard]] VNRecord FindRejoin(int index, int outerTag) const;
    [[nodiscard]] bool CanSkip() const;
    [[nodiscard]] VNRecord NextToFold();
    [[nodiscard]] VNRecord FoldUntilStop();
    [[nodiscard]] int FoldTakenOptions(const VNStoryData& choicePoint, const std::vector<int>& taken,
                                       VNStoryData& merged);
};

} // namespace Quillmoor
