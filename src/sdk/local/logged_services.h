#pragma once

#include "sdk/attribution_sdk.h"
#include "sdk/backend.h"
#include "sdk/local/service_log.h"
#include "sdk/native_bridges.h"
#include "sdk/vendor_services.h"

// The services that a player never sees. What they are told goes to the log.

class LoggedBackendApp final : public BackendApp {
public:
    explicit LoggedBackendApp(ServiceLog log) : m_Log(std::move(log)) {}

    void CheckAndFixDependencies(TaskCompletion completion) override { completion(TaskResult::Completed); }
    void Subscribe(const std::string& topic) override;
    void Unsubscribe(const std::string& topic) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

private:
    ServiceLog m_Log;
};

class LoggedAttribution final : public AttributionSdk {
public:
    explicit LoggedAttribution(ServiceLog log) : m_Log(std::move(log)) {}

    void Start(const AttributionConfiguration& configuration) override;
    void TrackEvent(const std::string& token, const TextParameters& callbackParameters) override;

private:
    ServiceLog m_Log;
};

class LoggedVendorServices final : public VendorServices {
public:
    explicit LoggedVendorServices(ServiceLog log) : m_Log(std::move(log)) {}

    void Initialize(const std::string& environment, TaskCompletion completion) override;
    bool IsInitialized() const override { return m_IsInitialized; }

private:
    ServiceLog m_Log;
    bool m_IsInitialized = false;
};

/// Its notification plug-in schedules on the `Device`.
class LoggedActivity final : public AndroidActivity {
public:
    explicit LoggedActivity(ServiceLog log) : m_Log(std::move(log)) {}

    /// Always fails: this activity has no methods, and a caller must not wait for an answer.
    bool CallMethod(const std::string& name, const std::vector<EventValue>& arguments) override;
    bool HasLaunchIntent(const std::string&) override { return false; }
    void StartChooser(const SendIntent& intent, const std::string& title) override;
    std::shared_ptr<LocalPushPlugin> PluginInstance(const std::string& className) override;

private:
    ServiceLog m_Log;
};

class UnavailableAppleSignIn final : public AppleSignIn {
public:
    void Login(std::function<void(const std::string& error, const std::string& idToken)> answer) override;
};
