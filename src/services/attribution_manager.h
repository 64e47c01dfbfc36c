/*
 * Joins the attribution settings, the shape of one event and the manager that sends events, either
 * directly or spaced out over frames by its own queue.
 */
#pragma once

#include "framework/objects/settings_asset.h"
#include "framework/objects/singleton.h"
#include "sdk/event_parameters.h"
#include "services/paced_queue.h"

/// The built-in "AttributionSetting".
struct AttributionSetting : Quillmoor::SettingsAsset<AttributionSetting> {
    std::string m_AppToken;
    bool m_IsSandboxMode = false;
    bool m_UseDebugLog = false;
    std::string m_RevenueToken;
};
BOOST_DESCRIBE_STRUCT(AttributionSetting, (), (m_AppToken, m_IsSandboxMode, m_UseDebugLog, m_RevenueToken))

struct AttributionEventData {
    std::string NAME;
    EventParameters ARGS;
};

/// Wraps the attribution SDK, which measures where installs come from.
class AttributionManager final : public Quillmoor::SingletonSceneObject<AttributionManager> {
public:
    static constexpr const char* kEVENT_REVENUE = "REVENUE";

    void Initialization();
    /// Unless `isImmediate` it waits its turn.
    void Event(std::string eventName, EventParameters dicParam, bool isImmediate);

private:
    // At 0.166 seconds apart, about six queued events go out per second, so a burst of 30 takes
    // some five seconds.
    static constexpr float kLOG_INTERVAL_SEC = 0.166f;

    void Update(float deltaTime) override;

    Quillmoor::PacedQueue<AttributionEventData> m_QueueOfEvent{kLOG_INTERVAL_SEC};
};
