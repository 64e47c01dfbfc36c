/*
 * Plays an episode by looking up one record at a time and passing it down a chain of layers, each
 * of which gets a continuation that starts the next. Update notes a press, LateUpdate turns its
 * release into a tap or lets auto mode advance, and both lead through MoveToNext to UpdateData,
 * which starts the chain. The index, the state and the last record's exit mark decide what the
 * next step may be. Records must be set before Play.
 */
#include "story_engine/vn_script_player.h"

#include "framework/util/util_manager.h"
#include "platform/scene/input.h"
#include "story_engine/effects/face_composer.h"
#include "story_engine/layers/reserved_layers.h"
#include "story_engine/layers/ui_base_background.h"
#include "story_engine/layers/ui_base_character.h"
#include "story_engine/layers/ui_base_illust.h"
#include "story_engine/layers/ui_base_screen_effect.h"
#include "story_engine/layers/ui_base_script.h"
#include "story_engine/layers/ui_base_select.h"
#include "story_engine/vn_tools.h"

#include <algorithm>
#include <cmath>

namespace Quillmoor {

namespace {

/// A finger that strays this many screen pixels to a side is dragging, not tapping.
constexpr float kDragDistance = 10;

/// Answers whether there was a direction to finish.
bool Finish(UIBaseVNLayer* layer) {
    if (!layer || !layer->EnableDirection())
        return false;
    layer->FinishDirection();
    return true;
}

void Dismiss(UIBaseVNLayer* layer) {
    if (!layer)
        return;
    layer->CancelDirection();
    layer->Hide();
}

/// Undoes what the layers leave behind outside themselves.
void ClearStage() {
    VNEffects::RestCamera();
    FaceComposer::Instance().Clear();
    AssetSource::RequestUnloadUnused();
}

template <class Row>
std::vector<Row> RowsOfGroup(const std::vector<Row>& table, int group) {
    std::vector<Row> rows;
    std::ranges::copy_if(table, std::back_inserter(rows), [&](const Row& row) { return row.GROUP_CODE == group; });
    return rows;
}

} // namespace

// DirectionFlags numbers its bits by this order. The size is fixed at kLayerCount, so an entry
// left out would turn into a null at the end.
std::array<UIBaseVNLayer*, VNScriptPlayer::kLayerCount> VNScriptPlayer::Layers() const {
    return {m_Background, m_Character, m_ScreenEffect, m_Illust,    m_Debug,
            m_Select,     m_Script,    m_Chatting,     m_Inference, m_Reward};
}

void VNScriptPlayer::DisposeObject() {
    DisposeState();
    for (const UIBaseVNLayer* layer : Layers()) {
        if (layer)
            GameManager::Instance().Pop(layer);
    }
    ClearStage();
    m_ListOfStoryData = {};
    m_ListOfSelectData.clear();
    m_ListOfInferenceData.clear();
}

void VNScriptPlayer::DisposeState() {
    SetAuto(kAUTO::None);
    m_SelectType = 0;
    m_Index = 0;
    m_State = kSTATE::None;
}

void VNScriptPlayer::Hide() {
    std::ranges::for_each(Layers(), Dismiss);
    if (m_Illust)
        m_Illust->ReleaseSlots();
    ClearStage();
}

void VNScriptPlayer::HideUI() {
    Dismiss(m_Character);
    Dismiss(m_Illust);
    Dismiss(m_Script);
    Dismiss(m_Chatting);
}

void VNScriptPlayer::Notify(kNOTIFY value) {
    using enum VNTools::kRESOURCE_PATH;
    VNTools::SetResourcePath(value == kNOTIFY::UseResourcesFolder ? ResourcesFolder : AseetBundle);
}

void VNScriptPlayer::SetAuto(kAUTO mode) {
    m_Auto = mode;
    OnChangedAuto();
}

// Records.

bool VNScriptPlayer::TryGetStoryData(int index, VNRecord& data) const {
    data = m_ListOfStoryData.Find(index);
    return data != nullptr;
}

std::string VNScriptPlayer::GetText(int index) const {
    const VNRecord record = m_ListOfStoryData.Find(index);
    return record ? GetText(record->SCRIPT) : std::string();
}

int VNScriptPlayer::GetLastSelectIndex(int selectIndex) const {
    // Goes from the option to its group, then to the first record that offers that group. If
    // option 3 is in group 7 and record 10 is the first to offer group 7, the answer is 10.
    const auto row = std::ranges::find(m_ListOfSelectData, selectIndex, &VNSelectData::SELECT_INDEX);
    if (row == m_ListOfSelectData.end())
        return 0;
    for (const VNRecord& record : m_ListOfStoryData.Records()) {
        if (record->SELECT.GROUP_CODE == row->GROUP_CODE)
            return record->INDEX;
    }
    return 0;
}

// The play loop.

void VNScriptPlayer::Play(kSCRIPT_TYPE type) {
    Input::Current().DropFrame();
    // A mark left by an earlier episode would make MoveToNext refuse at once, so it is cleared
    // first. From index 0 the advance looks for record 1.
    m_EscapeType = VNStoryData::kESCAPE::None;
    m_Index = 0;
    m_State = kSTATE::Talk;
    m_ScriptType = type;
    MoveToNext(false);
    OnPlay();
}

bool VNScriptPlayer::MoveToNext(int nextIndex, bool isSkip) {
    if (OnEscape())
        return false;
    // The index moves even when the lookup fails: with 16 as the last record, a step from there
    // leaves 17 and answers false.
    const int previousIndex = std::exchange(m_Index, nextIndex);
    VNRecord record = m_ListOfStoryData.Find(m_Index);
    if (record && m_State == kSTATE::SelectTalk) {
        // The option may end here. A step from record 13 in option 1 to 14, the button of option
        // 2, can give 16, where the main line goes on, so the index is taken from the record
        // found.
        record = FollowBranch(previousIndex, record);
        m_Index = record ? record->INDEX : m_ListOfStoryData.LastIndex() + 1;
    }
    if (!record)
        return false;
    m_EscapeType = record->ESCAPE;
    UpdateData(record, isSkip);
    return true;
}

void VNScriptPlayer::Update(float) {
    const Input& input = Input::Current();
    if (!input.WasPressed())
        return;
    // Only a press that begins while taps count can become a tap; one made in auto mode does
    // nothing, even if auto mode ends before the release.
    m_IsTouch = IsTalking() && m_Auto == kAUTO::None && !OnTouchIgnore();
    m_PrevTouchPos = input.PointerPosition();
}

void VNScriptPlayer::LateUpdate(float) {
    if (!IsTalking())
        return;
    // Auto mode advances once no direction runs. When there is no next record it only switches
    // itself off, and the episode ends on a later tap.
    if (m_Auto == kAUTO::None)
        FollowPress();
    else if (!OnTouchIgnore() && !IsEnableDirection() && !MoveToNext(false))
        SetAuto(kAUTO::None);
}

void VNScriptPlayer::FollowPress() {
    const Input& input = Input::Current();
    // Measured from where the press began, and only sideways. A press at x 100 that reaches 110 is
    // dropped, even if the finger returns; one that stays within 109 still counts.
    if (std::abs(input.PointerPosition().x - m_PrevTouchPos.x) >= kDragDistance)
        m_IsTouch = false;
    // The exchange uses up the press even when OnTouchIgnore then rejects it, so one press gives
    // at most one tap.
    if (input.WasReleased() && std::exchange(m_IsTouch, false) && !OnTouchIgnore())
        OnTap();
}

void VNScriptPlayer::OnTap() {
    // A tap during a direction only finishes what runs; it takes another to advance. FinishEpisode
    // gets None when the records simply ran out.
    if (IsEnableDirection())
        FinishDirection();
    else if (!MoveToNext(false))
        FinishEpisode(m_EscapeType, false);
}

// Directions.

bool VNScriptPlayer::IsEnableDirection() const {
    return std::ranges::any_of(Layers(), [this](const UIBaseVNLayer* layer) {
        return layer && layer != m_Debug && layer->IsEnableDirection();
    });
}

bool VNScriptPlayer::FinishDirection() {
    // Finishing the background lets the chain go on to later stages, so the call stops here and
    // leaves those to run.
    if (Finish(m_Background))
        return false;
    Finish(m_ScreenEffect);
    if (Finish(m_Character) || Finish(m_Illust))
        return false;
    Finish(m_Script);
    Finish(m_Chatting);
    return true;
}

std::bitset<VNScriptPlayer::kLayerCount> VNScriptPlayer::DirectionFlags() const {
    std::bitset<kLayerCount> flags;
    for (std::size_t at = 0; const UIBaseVNLayer* layer : Layers())
        flags[at++] = layer && layer->EnableDirection();
    return flags;
}

bool VNScriptPlayer::GetIsScriptDirection() const {
    return m_Script && m_Script->GetIsScriptDirection();
}

// The chain of stages.

void VNScriptPlayer::UpdateData(VNRecord data, bool isSkip) {
    UpdateToNext();
    PlayBGM(data->SOUND);
    if (!isSkip) {
        PlayEffect(data->SOUND);
        if (data->VIB != 0 && m_Vibration)
            UtilManager::Instance().Vibrator();
    }
    HideUI();
    // Set before the stages run, because BoundDuration reads the state and taps must not advance
    // past the choice. The branch tag is kept so that play can return to this line after the
    // option.
    if (data->IsChoicePoint()) {
        m_State = kSTATE::Select;
        m_ParentsSelectType = data->BranchTag();
    }
    RunStage(Stage::Background, data, isSkip);
}

void VNScriptPlayer::RunStage(Stage stage, const VNRecord& data, bool isSkip) {
    // The inner lambda copies the shared pointer, so the record lives as long as a continuation
    // still needs it.
    const auto then = [&](Stage next) { return Tied([=, this] { RunStage(next, data, isSkip); }); };
    switch (stage) {
    case Stage::Background: return UpdateBackground(data->BG, then(Stage::Debug));
    case Stage::Debug: return UpdateDebug(*data, then(Stage::Characters));
    case Stage::Characters:
        UpdateScreenEffect(data->SCREEN_EFFECT);
        return UpdateCharacter(data->CHARACTER, data->SCRIPT.NAME_CODE, then(Stage::Illustrations));
    case Stage::Illustrations: return UpdateIllust(data->ILLUST, then(Stage::Line));
    case Stage::Line:
        if (m_ScriptType == kSCRIPT_TYPE::Script)
            UpdateScript(data->SCRIPT, isSkip, then(Stage::AfterLine));
        else if (m_ScriptType == kSCRIPT_TYPE::Chatting)
            UpdateChatting(data->SCRIPT, then(Stage::AfterLine));
        return;
    case Stage::AfterLine: return UpdateAfterScript(*data);
    }
}

void VNScriptPlayer::BoundDuration(float& duration) const {
    // Only a tap ends an endless effect, and neither auto mode nor a choice point takes taps.
    if (duration == kLIMITED_DURATION && (m_Auto != kAUTO::None || m_State == kSTATE::Select))
        duration = kDEFAULT_DURATION;
}

void VNScriptPlayer::UpdateBackground(VNBackgroundData& data, Action continuation) {
    // Changes the record's own field before the layer reads it: an endless -1 becomes 1 in auto
    // mode or at a choice point.
    BoundDuration(data.DURATION);
    // Without a layer nothing else would run the continuation, and the chain would stop at this
    // stage.
    if (m_Background)
        m_Background->UpdateUI(data, std::move(continuation));
    else
        RunOnce(continuation);
}

void VNScriptPlayer::UpdateDebug(const VNStoryData& data, Action continuation) {
    if (m_Debug)
        m_Debug->UpdateUI(data, m_ListOfStoryData.LastIndex(), std::move(continuation));
    else
        RunOnce(continuation);
}

void VNScriptPlayer::UpdateScreenEffect(VNScreenData& data) {
    // The chain does not wait for this effect, but IsEnableDirection counts its layer, so an
    // endless one would hold up auto mode.
    BoundDuration(data.DURATION);
    if (m_ScreenEffect)
        m_ScreenEffect->UpdateUI(data);
}

void VNScriptPlayer::UpdateCharacter(const std::vector<VNCharacterData>& data, int nameCode, Action continuation) {
    if (m_Character)
        m_Character->UpdateUI(data, nameCode, std::move(continuation));
    else
        RunOnce(continuation);
}

void VNScriptPlayer::UpdateIllust(std::vector<VNIllustData>& data, Action continuation) {
    for (VNIllustData& illust : data)
        BoundDuration(illust.DURATION);
    if (m_Illust)
        m_Illust->UpdateUI(data, std::move(continuation));
    else
        RunOnce(continuation);
}

void VNScriptPlayer::UpdateScript(VNScriptData& data, bool isSkip, Action continuation) {
    if (m_Script)
        m_Script->UpdateUI(data, isSkip, std::move(continuation));
    else
        RunOnce(continuation);
}

void VNScriptPlayer::UpdateChatting(const VNScriptData& data, Action continuation) {
    if (m_Chatting)
        m_Chatting->UpdateUI(data, std::move(continuation));
    else
        RunOnce(continuation);
}

void VNScriptPlayer::UpdateAfterScript(const VNStoryData& data) {
    // Reached through the line's continuation. The three checks are independent, so one record can
    // offer several of these.
    UpdateSelect(data.SELECT);
    UpdateInference(data.INFERENCE);
    UpdateReward(data.REWARD);
}

void VNScriptPlayer::UpdateSelect(const VNStorySelectData& data) {
    // Group 0 means that the record offers no choice. The rows keep the order of the table.
    if (m_Select && data.GROUP_CODE != 0)
        m_Select->UpdateUI(RowsOfGroup(m_ListOfSelectData, data.GROUP_CODE), data.TIME_LIMIT);
}

void VNScriptPlayer::UpdateInference(const VNStoryInferenceData& data) {
    if (m_Inference && data.GROUP_CODE != 0)
        m_Inference->UpdateUI(data.IMAGE_NAME, RowsOfGroup(m_ListOfInferenceData, data.GROUP_CODE));
}

void VNScriptPlayer::UpdateReward(const VNRewardData& data) {
    if (m_Reward && !data.IsEmpty())
        m_Reward->UpdateUI(data);
}

} // namespace Quillmoor
