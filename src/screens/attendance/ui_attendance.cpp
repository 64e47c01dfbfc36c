/*
 * Picks one row of the attendance table, shows its character, greeting and first reward, and sends
 * the claim to the server. `Initialization` either fills the layer or closes it at once. Both
 * buttons end in `Claim`, which differs only in the flag for the video, and the server's answer
 * closes the layer.
 */
#include "screens/attendance/ui_attendance.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "data/lookup.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/enum_extension.h"
#include "framework/util/util_manager.h"
#include "platform/scene/random.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"
#include "screens/lobby/ui_lobby.h"
#include "services/rewarded_video.h"
#include "story/art/sprite_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIAttendance);

namespace {

constexpr int kFirstVisitRow = 1;
constexpr int kVideoFactor = 2;
constexpr int kVideoRewardText = 1034;

const AttendanceData* PickRow(const std::vector<AttendanceData>& table) {
    // An index of 0 in the user's record selects the fixed first row; with any other, a row is
    // drawn at random from the rest.
    if (DataManager::Instance().UserAttendanceData().INDEX == 0)
        return FindBy(table, &AttendanceData::INDEX, kFirstVisitRow);
    const auto rows = RowsWhere(table, [](const AttendanceData& row) { return row.INDEX != kFirstVisitRow; });
    // The check for no rows comes first, as there would be no index to draw.
    return rows.empty() ? nullptr : rows[Random::Range(0, static_cast<int>(rows.size()))];
}

} // namespace

void UIAttendance::Initialization() {
    QLayer::Initialization();
    const auto table =
        UtilManager::Instance().ParseToBundleJson<AttendanceData>(kBUNDLE::Scripts, "Scripts/ATTENDANCE");
    const AttendanceData* row = PickRow(table);
    // `UpdateUI` takes the front of `REWARD` unchecked, so a row without rewards has to stop here.
    if (!row || row->REWARD.empty()) {
        Log::ErrorOnce("The table ATTENDANCE has no reward to offer");
        return Close();
    }
    // The row lives in the local `table`, so `UpdateUI` keeps its index and no pointer to it.
    UpdateUI(*row);
}

void UIAttendance::DisposeObject() {
    // Sent however the layer came to close, even when there was nothing to offer.
    GameManager::Instance().Notify<UILobby>(UILobby::kNOTIFY::ShowReviewPopup);
    QLayer::DisposeObject();
}

void UIAttendance::Notify(Enum value) {
    if (EnumExtension::Parse<kNOTIFY>(value) == kNOTIFY::CatchUp && !DataManager::Instance().IsValidAttendance())
        Close();
}

void UIAttendance::UpdateUI(const AttendanceData& data) {
    const ItemQtyData& reward = data.REWARD.front();
    m_Index = data.INDEX;
    m_Root->SetActive(true);
    SpriteManager::Instance().UpdateCharacterBody(*m_TextureOfCharacter, data.CHARACTER_CODE);
    SpriteManager::Instance().UpdateItem(*m_SpriteOfReward, reward.ITEM_CODE);
    m_LabelOfGreeting->SetText(BundleText(data.STRING_INDEX));
    m_LabelOfReward->SetText(std::to_string(reward.QTY));
    // Widened before the multiplication, so that a large quantity cannot overflow an int. A reward
    // of 500 is announced as 1000.
    m_LabelOfAdButton->SetText(BundleText(kVideoRewardText, std::int64_t{reward.QTY} * kVideoFactor));
}

void UIAttendance::OnTouchConfirm() {
    PlayConfirm();
    Claim(false);
}

void UIAttendance::OnTouchAd() {
    PlayConfirm();
    // Nothing is claimed yet: the claim is in the callback that the video is given.
    WatchRewardedVideo(MusicDuringVideo::Plays, Tied([this] { Claim(true); }));
}

void UIAttendance::Claim(bool isAd) {
    // A claim is the only way out, so one that is refused must close it too.
    const Action close = Tied([this] { Close(); });
    NetworkManager::Instance().ReqAttendanceV2(
        m_Index, isAd, [close](const RewardQueue&) { close(); }, close);
}
