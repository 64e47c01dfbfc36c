/*
 * Starts the attribution SDK from the built-in settings and passes events to it, either at once or
 * through a paced queue that Update drains.
 */
#include "services/attribution_manager.h"

#include "sdk/attribution_sdk.h"
#include "sdk/sdk.h"

namespace {

void Send(const AttributionEventData& event) {
    Sdk::Current().attribution->TrackEvent(event.NAME, ToText(event.ARGS));
}

} // namespace

void AttributionManager::Initialization() {
    using enum AttributionConfiguration::Environment;
    using enum AttributionConfiguration::LogLevel;
    const AttributionSetting& setting = AttributionSetting::Instance();
    Sdk::Current().attribution->Start({.appToken = setting.m_AppToken,
                                       .environment = setting.m_IsSandboxMode ? Sandbox : Production,
                                       .logLevel = setting.m_UseDebugLog ? Verbose : Suppress});
}

void AttributionManager::Event(std::string eventName, EventParameters dicParam, bool isImmediate) {
    AttributionEventData event{std::move(eventName), std::move(dicParam)};
    // An immediate event overtakes those still queued, so the SDK may not get events in the order
    // of the calls.
    if (isImmediate)
        Send(event);
    else
        m_QueueOfEvent.Push(std::move(event));
}

void AttributionManager::Update(float deltaTime) {
    // At most one event leaves the queue per update.
    if (const auto event = m_QueueOfEvent.Advance(deltaTime))
        Send(*event);
}
