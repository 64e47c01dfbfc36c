/*
 * Offers to swap the mission for a rewarded video, which has a cooldown, or for gems at once. Both
 * touches end in the same server request, and its success tells the mission pane before this layer
 * closes. The index taken at opening is the yardstick for a later CatchUp: if the player record
 * holds another one by then, there is nothing left to swap.
 */
#include "screens/mission/ui_mission_change.h"

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/enum_extension.h"
#include "framework/util/util_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "screens/common/refusal.h"
#include "screens/mission/ui_mission.h"
#include "services/rewarded_video.h"

using namespace Quillmoor;
using namespace Constants;

REGISTER_COMPONENT(UIMissionChange);

namespace {

constexpr int kVideoReadyText = 1031;

int Price() {
    return TableManager::Instance().GetValue(kVALUE_MISSION_CHANGE_PRICE);
}

} // namespace

void UIMissionChange::Initialization() {
    QLayer::Initialization();
    m_MissionIndex = DataManager::Instance().UserMissionData().INDEX;
    CheckCooldown();
    m_LabelOfCash->SetText(std::to_string(Price()));
}

void UIMissionChange::Notify(Enum value) {
    if (EnumExtension::Parse<kNOTIFY>(value) != kNOTIFY::CatchUp)
        return;
    if (DataManager::Instance().UserMissionData().INDEX != m_MissionIndex)
        return OnEscapeEvent();
    CheckCooldown();
}

// The cooldown counts from AD_EDDT, so the table's length is added to the time left until that
// moment. With 0 left and a cooldown of 300, the wait is 300.
void UIMissionChange::CheckCooldown() {
    const double untilCooldownStarts = UtilManager::Instance().GetRemainTime(
        NetworkManager::Instance().GetCurrentTime(), DataManager::Instance().UserMissionData().AD_EDDT);
    m_RemainTime.Start(untilCooldownStarts + TableManager::Instance().GetValue(kVALUE_MISSION_CHANGE_AD_COOLDOWN));
    UpdateAdLabel();
}

void UIMissionChange::OnEscapeEvent() {
    PlayCancel();
    Close();
}

void UIMissionChange::Update(float deltaTime) {
    // The label is rewritten only on frames where the countdown's Advance returns true, not on
    // each one.
    if (m_RemainTime.Advance(deltaTime))
        UpdateAdLabel();
}

void UIMissionChange::UpdateAdLabel() {
    m_LabelOfAd->SetText(m_RemainTime.HasRunOut() ? BundleText(kVideoReadyText) : m_RemainTime.MinutesText());
}

void UIMissionChange::OnTouchAd() {
    // No video starts until the countdown has run out, and the request goes out only from the
    // video's callback.
    if (Allow(m_RemainTime.HasRunOut()))
        WatchRewardedVideo(MusicDuringVideo::Pauses, Tied([this] { ReqChange(true); }));
}

void UIMissionChange::OnTouchCash() {
    PlayConfirm();
    // The price is read again here, and without enough gems neither the purchase sound nor the
    // request follows.
    if (!DataManager::Instance().HasItemQty(kITEM_CASH, Price(), true))
        return;
    PlaySound(kSFX::PURCHASE);
    ReqChange(false);
}

void UIMissionChange::ReqChange(bool isAd) {
    const auto onChanged = [this] {
        // The pane hears of the change first, then the layer leaves by the same path as an escape.
        GameManager::Instance().Notify<UIMission>(UIMission::kNOTIFY::Change);
        OnEscapeEvent();
    };
    NetworkManager::Instance().ReqChangeMission(isAd, Tied(onChanged));
}
