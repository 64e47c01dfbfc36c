/*
 * Runs the mission screen through preparing, waiting and collecting. CheckState is the hub: it
 * reads the stored mission, sets m_State, starts both countdowns if a mission is running and draws
 * the matching view. The first load, the replies to start, finish and reduction, and a return of
 * focus all lead there. Between those calls Update advances the countdowns and rewrites their
 * labels. The views can also be drawn without a change of m_State, as the Change notification and
 * an expiring countdown do.
 */
#include "screens/mission/ui_mission.h"

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/popups/popup_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/enum_extension.h"
#include "framework/util/util_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"
#include "screens/common/refusal.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/mission/ui_mission_change.h"
#include "services/event_manager.h"
#include "services/rewarded_video.h"
#include "story/art/sprite_manager.h"
#include "story/rewards/ui_item_popup.h"

using namespace Quillmoor;
using namespace Constants;

REGISTER_COMPONENT(UIMission);

namespace {

constexpr int kCollectText = 1000;
constexpr int kStartText = 1500;
constexpr int kUnderWayText = 1501;
constexpr int kVideoReadyText = 1502;
constexpr int kShortenQuestionText = 1504;
constexpr int kPrepareText = 1505;

constexpr int kNoCooldown = -1;

int Value(int key) {
    return TableManager::Instance().GetValue(key);
}

// Null when the table lacks the mission, so callers must check. MissionName then gives an empty
// text.
const MissionData* CurrentMission() {
    DataManager& data = DataManager::Instance();
    const MissionData* mission = data.GetCurrentMissionData();
    if (!mission)
        Log::ErrorOnce("The table has no mission {0}", data.UserMissionData().INDEX);
    return mission;
}

std::string MissionName() {
    const MissionData* mission = CurrentMission();
    return mission ? BundleText(mission->MISSION_STRING) : "";
}

} // namespace

void UIMission::Initialization() {
    QLayer::Initialization();
    m_LabelOfReductionWithCash->SetText(std::to_string(Value(kVALUE_MISSION_REDUCTION_PRICE)));
    // Read before CheckState, whose view divides by it for the gauge.
    m_NeedTime = Value(kVALUE_MISSION_NEED_TIME);
    if (m_NeedTime <= 0)
        Log::ErrorOnce("Value {0} gives a mission no time", kVALUE_MISSION_NEED_TIME);
    UpdateMissionInfo();
    CheckState();
}

void UIMission::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    // Redraws for the current mission without touching m_State or the countdowns.
    case kNOTIFY::Change: return ShowPrepare();
    case kNOTIFY::CatchUp: return CheckState();
    }
}

void UIMission::Update(float deltaTime) {
    if (m_State != kSTATE::InProgress)
        return;
    if (m_RemainAdTime.Advance(deltaTime))
        UpdateRemainAdTime();
    if (m_RemainTime.Advance(deltaTime))
        UpdateRemainTime();
}

void UIMission::OnFocus(bool hasFocus) {
    // The countdowns move only by the frames that Update receives, so after time away they are set
    // anew from the stored end times.
    if (hasFocus)
        CheckState();
}

void UIMission::OnEnable() {
    if (m_State == kSTATE::InProgress)
        CheckState();
}

void UIMission::CheckState() {
    DataManager& data = DataManager::Instance();
    const UserMissionData mission = data.UserMissionData();
    // An end time of 0 means that no mission is running.
    if (mission.EDDT == 0) {
        m_State = kSTATE::Prepare;
        ShowPrepare();
    } else {
        const std::int64_t now = NetworkManager::Instance().GetCurrentTime();
        m_RemainAdTime.Start(UtilManager::Instance().GetRemainTime(now, mission.AD_EDDT));
        m_RemainTime.Start(data.GetRemainMissionSeconds());
        // Needs m_RemainTime, started just above. A mission whose time is already up goes straight
        // to Finish.
        m_State = m_RemainTime.HasRunOut() ? kSTATE::Finish : kSTATE::InProgress;
        if (m_State == kSTATE::Finish)
            ShowFinish();
        else
            ShowInProgress();
    }
    // The lobby is told after each check, whichever state came out.
    GameManager::Instance().Notify<UILobby>(UILobby::kNOTIFY::UpdateMissionDT);
}

// The views.

void UIMission::UpdateMissionInfo() {
    if (const MissionData* mission = CurrentMission()) {
        SpriteManager::Instance().UpdateMissionLocation(*m_TextureOfLocation, mission->IMAGE_NAME, kLOCATION_WIDTH,
                                                        kLOCATION_HEIGHT);
    }
    m_LabelState->SetText(BundleText(kUnderWayText, MissionName()));
}

// Takes the view and not m_State, because ShowFinish can run from the countdown while m_State is
// still InProgress.
void UIMission::ShowControls(kSTATE view) {
    for (Sprite* tool : m_ArrayOfToolSprite)
        tool->SetEnabled(true);
    m_SpriteOfFlash->SetEnabled(false);
    m_RootOfChangeButton->SetActive(view == kSTATE::Prepare);
    m_RootOfConfirmButton->SetActive(view != kSTATE::InProgress);
    m_RootOfReductionButtons->SetActive(view == kSTATE::InProgress);
}

void UIMission::ShowPrepare() {
    ShowControls(kSTATE::Prepare);
    // Has to come before the state label is set below, since it writes the under-way text into the
    // same label.
    UpdateMissionInfo();
    m_SpriteOfGuage->SetFillAmount(0);
    m_LabelState->SetText(BundleText(kPrepareText));
    m_LabelOfRemainTime->SetText(MissionName());
    m_LabelOfConfirm->SetText(BundleText(kStartText));
}

void UIMission::ShowInProgress() {
    ShowControls(kSTATE::InProgress);
    UpdateRemainTime();
    UpdateRemainAdTime();
    UpdateMissionInfo();
}

void UIMission::ShowFinish() {
    if (!CurrentMission())
        return;
    ShowControls(kSTATE::Finish);
    m_SpriteOfGuage->SetFillAmount(1);
    m_LabelState->SetText("");
    m_LabelOfRemainTime->SetText(MissionName());
    m_LabelOfConfirm->SetText(BundleText(kCollectText));
}

void UIMission::UpdateRemainTime() {
    // m_State stays InProgress here. The confirm button that now appears still collects, because
    // OnTouchConfirm sends the finish request in any state but Prepare.
    if (m_RemainTime.HasRunOut())
        return ShowFinish();
    m_LabelOfRemainTime->SetText(m_RemainTime.HoursText());
    // With 900 of 3600 seconds left the gauge is three quarters full. Without a positive
    // m_NeedTime it is left alone, which avoids a division by zero.
    if (m_NeedTime > 0)
        m_SpriteOfGuage->SetFillAmount(static_cast<float>(1 - m_RemainTime.Remaining() / m_NeedTime));
}

void UIMission::UpdateRemainAdTime() {
    // A cooldown value of -1 reads as ready whatever the countdown says.
    const bool readsReady = m_RemainAdTime.HasRunOut() || Value(kVALUE_MISSION_REDUCTION_AD_COOLDOWN) == kNoCooldown;
    m_LabelOfReductionWithAd->SetText(readsReady ? BundleText(kVideoReadyText) : m_RemainAdTime.MinutesText());
}

// The buttons.

void UIMission::OnTouchConfirm() {
    const auto onStarted = [this] {
        PlayConfirm();
        EventManager::Instance().AppEvent(EventManager::kEVENT_NAME::MISSION_CLICK);
        CheckState();
    };
    const auto onFinished = [this](RewardQueue gains) {
        PlayConfirm();
        // The screen is brought up to date before the rewards open over it.
        CheckState();
        UIItemPopup::Open(std::move(gains));
    };
    if (m_State == kSTATE::Prepare)
        NetworkManager::Instance().ReqStartMission(Tied(onStarted));
    else
        NetworkManager::Instance().ReqFinishMission(Tied(onFinished));
}

void UIMission::OnTouchChange() {
    PlayConfirm();
    GameManager::Instance().Push<UIMissionChange>(kTEMPLATE_UI_MISSION_CHANGE);
}

void UIMission::OnTouchReductionWithAd() {
    if (Allow(m_RemainAdTime.HasRunOut()))
        WatchRewardedVideo(MusicDuringVideo::Pauses, Tied([this] { ReqReduction(true); }));
}

void UIMission::OnTouchReductionWithCash() {
    PlayConfirm();
    // Checked before the question, so a player short of the price isn't asked. ReqReduction itself
    // doesn't check.
    if (!DataManager::Instance().HasItemQty(kITEM_CASH, Value(kVALUE_MISSION_REDUCTION_PRICE), true))
        return;
    PlaySound(kSFX::PURCHASE);
    PopupManager::Instance().ShowYesNoPopup(kShortenQuestionText, Tied([this] { ReqReduction(false); }));
}

void UIMission::ReqReduction(bool isAd) {
    // CheckState restarts both countdowns from the stored end times, and moves to Finish if the
    // cut used up what was left.
    NetworkManager::Instance().ReqReductionMission(isAd, Tied([this] { CheckState(); }));
}
