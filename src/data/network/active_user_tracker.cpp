/*
 * Gathers frame time into one-second checks and, once `ACTIVE_DT` is a minute old, starts a
 * routine that reports the current time, with `m_IsNetworkConnect` raised until the reply comes so
 * that checks made meanwhile start no second report.
 */
#include "data/network/active_user_tracker.h"

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/network/pending_reply.h"

namespace {

constexpr float kSecondsBetweenChecks = 1;
constexpr std::int64_t kMillisecondsBetweenReports = 60'000;

} // namespace

void ActiveUserTracker::Update(float deltaTime) {
    m_Tick += deltaTime;
    if (m_Tick < kSecondsBetweenChecks)
        return;
    // The excess is carried over: at 1.25 the check runs and 0.25 counts towards the next one.
    m_Tick -= kSecondsBetweenChecks;
    CheckActiveTime();
}

void ActiveUserTracker::CheckActiveTime() {
    DataManager& data = DataManager::Instance();
    if (m_IsNetworkConnect || !data.ServerData() || !data.UserData())
        return;
    const std::int64_t now = NetworkManager::Instance().GetCurrentTime();
    if (data.UserData()->ACTIVE_DT <= now - kMillisecondsBetweenReports)
        StartRoutine(ReqUpdateUserData(now));
}

Routine ActiveUserTracker::ReqUpdateUserData(std::int64_t dt) {
    const Ref<DataManager> data = &DataManager::Instance();
    const TextParameters report = {{"UUID", Quillmoor::BackendManager::Instance().GetUUID()},
                                   {"PACKET", std::to_string(dt)}};
    const PendingReply pending;
    m_IsNetworkConnect = true;
    NetworkManager::Instance().FunctionsInstance().CallWithMap("onUpdateActiveDT", report, pending.Completion());
    co_await Until([&] { return pending.IsDone(); });

    m_IsNetworkConnect = false;
    // An empty reply leaves the old time in place, so the next check reports again.
    if (data && !pending.Text().empty())
        data->UserData()->ACTIVE_DT = dt;
}
