/*
 * Keeps the reminders set only while the player is away: losing focus schedules them through
 * `LocalPushManager`, and regaining it cancels them. The times therefore count from when the
 * player last left. A permission request parks its callbacks in the object until the device
 * answers.
 */
#include "data/push_manager.h"

#include "base/enum_name.h"
#include "data/data_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/util_manager.h"
#include "platform/device/device.h"
#include "services/bridges/local_push_manager.h"

using namespace Quillmoor;

namespace {

constexpr const char* kPackageName = "com.quillmoor.game";
constexpr int kHour = 60 * 60;
constexpr int kDay = 24 * kHour;

// A time of 0 or less sets nothing, which covers a mission with no time left. The texts are looked
// up now, not when the reminder appears.
void Schedule(PushManager::kTYPE type, int titleCode, int bodyCode, int seconds) {
    if (seconds > 0)
        LocalPushManager::Instance().LocalPushSetting(BundleText(titleCode), BundleText(bodyCode),
                                                      static_cast<int>(type), seconds);
}

} // namespace

void PushManager::Initialization() {
    LocalPushManager::Instance().Initialization(kPackageName);
    CancelAll();
}

void PushManager::RegistAll() {
    DataManager& data = DataManager::Instance();
    if (!data.UserData() || !data.SettingData().PUSH)
        return;
    Schedule(kTYPE::Mission, 7012, 7013, data.GetRemainMissionSeconds());
    Schedule(kTYPE::NotConnected3Hours, 7014, 7015, 3 * kHour);
    Schedule(kTYPE::NotConnected1Day, 7016, 7017, kDay);
    Schedule(kTYPE::NotConnected3Days, 7018, 7019, 3 * kDay);
}

bool PushManager::IsMustRequestPushPermission() const {
    return UtilManager::Instance().GetAndoridAPILevel() >= kMUST_REQUEST_PUSH_PERMISSION_API_LEVEL;
}

void PushManager::RequestPushPermissionAndroid(Action granted, Action denied, Action deniedAndDontAskAgain) {
    if (!IsMustRequestPushPermission() || Device::Current().HasPermission(kPERMISSION_NOTIFICATIONS))
        return RunOnce(granted);

    m_PermissionCallbacks = {std::move(granted), std::move(denied), std::move(deniedAndDontAskAgain)};
    // The answer is used as an index, so the callbacks must be stored in the order of
    // `PermissionAnswer`.
    Device::Current().RequestPermission(
        kPERMISSION_NOTIFICATIONS, Tied([this](PermissionAnswer answer) {
            // The array is emptied before the callback runs, so a callback that asks again can
            // store a new set without losing it.
            RunIfSet(std::exchange(m_PermissionCallbacks, {})[static_cast<std::size_t>(answer)]);
        }));
}

void PushManager::OnFocus(bool hasFocus) {
    if (hasFocus)
        CancelAll();
    else
        RegistAll();
}

void PushManager::CancelAll() {
    // Goes through the enum's members, whose values are the identifiers that `Schedule` used.
    for (const EnumMember& reminder : EnumMembers<kTYPE>())
        LocalPushManager::Instance().LocalPushCancel(reminder.value);
}
