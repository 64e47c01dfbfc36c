#include "sdk/local/logged_services.h"

#include "base/enum_name.h"
#include "base/main_queue.h"
#include "platform/device/device.h"

namespace {

class DeviceLocalPush final : public LocalPushPlugin {
public:
    void Initialization(const std::string&) override {}

    void LocalPushSetting(AndroidActivity&, const std::string& title, const std::string& text, int id,
                          int delaySeconds) override {
        Device::Current().ScheduleNotification({id, title, text}, delaySeconds);
    }

    void LocalPushCancel(AndroidActivity&, int id) override { Device::Current().CancelNotification(id); }
};

} // namespace

void LoggedBackendApp::Subscribe(const std::string& topic) {
    m_Log.Write("messaging", "subscribe", {{"topic", topic}});
}

void LoggedBackendApp::Unsubscribe(const std::string& topic) {
    m_Log.Write("messaging", "unsubscribe", {{"topic", topic}});
}

void LoggedBackendApp::LogEvent(const std::string& name, const EventParameters& parameters) {
    m_Log.Write("analytics", name, parameters);
}

void LoggedAttribution::Start(const AttributionConfiguration& configuration) {
    m_Log.Write("attribution", "start", {{"environment", std::string(EnumName(configuration.environment))}});
}

void LoggedAttribution::TrackEvent(const std::string& token, const TextParameters& callbackParameters) {
    m_Log.Write("attribution", token, {callbackParameters.begin(), callbackParameters.end()});
}

void LoggedVendorServices::Initialize(const std::string& environment, TaskCompletion completion) {
    m_Log.Write("vendor", "start", {{"environment", environment}});
    m_IsInitialized = true;
    completion(TaskResult::Completed);
}

bool LoggedActivity::CallMethod(const std::string& name, const std::vector<EventValue>& arguments) {
    EventParameters numbered;
    for (const EventValue& argument : arguments)
        numbered.emplace_back(std::to_string(numbered.size()), argument);
    m_Log.Write("activity", name, numbered);
    return false;
}

void LoggedActivity::StartChooser(const SendIntent& intent, const std::string& title) {
    m_Log.Write("activity", title, {{"subject", intent.subject}, {"text", intent.text}});
}

std::shared_ptr<LocalPushPlugin> LoggedActivity::PluginInstance(const std::string&) {
    return std::make_shared<DeviceLocalPush>();
}

void UnavailableAppleSignIn::Login(std::function<void(const std::string&, const std::string&)> answer) {
    MainQueue::Current().Post([answer = std::move(answer)] { answer("Not available on this platform", ""); });
}
