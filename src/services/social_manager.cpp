/*
 * Covers login and event logging at the social SDK. `Authenticate` initialises the SDK if
 * necessary, reuses a token it already holds, and otherwise goes through `LogIn`. Events are sent
 * directly or put in a queue that `Update` empties at a fixed pace.
 */
#include "services/social_manager.h"

#include "framework/util/util_manager.h"
#include "sdk/sdk.h"
#include "sdk/social_sdk.h"

namespace Quillmoor {

namespace {

SocialSdk& Social() {
    return *Sdk::Current().social;
}

void Send(const SocialLogData& event) {
    Social().LogAppEvent(event.NAME, event.VALUE, event.PARAMS);
}

} // namespace

void SocialManager::Initialization(std::string appId) {
    m_AppID = std::move(appId);
    if (!IsInitialized())
        Social().Initialize([] { Social().ActivateApp(); });
}

bool SocialManager::IsInitialized() const {
    return Social().IsInitialized();
}

void SocialManager::Authenticate(TokenCallback tokenCallback) {
    if (!IsInitialized())
        Social().Initialize(Tied([this, tokenCallback] { LogIn(tokenCallback); }));
    else if (const std::string token = Social().AccessToken(); token.empty())
        LogIn(tokenCallback);
    else
        RunOnce(tokenCallback, token);
}

void SocialManager::LogIn(const TokenCallback& tokenCallback) {
    // Also reached from the completion of `Initialize`, which does not by itself show that the SDK
    // is ready; if it is not, the caller gets the empty token.
    if (!IsInitialized())
        return RunIfSet(tokenCallback, "");

    // Needed here because `Authenticate` may have initialised the SDK itself, without the
    // activation that `Initialization` adds.
    Social().ActivateApp();
    Social().LogInWithReadPermissions({"public_profile", "email"}, [tokenCallback](const std::string& error) {
        RunIfSet(tokenCallback, error.empty() ? Social().AccessToken() : "");
    });
}

void SocialManager::SignOut() {
    if (!Social().AccessToken().empty())
        Social().LogOut();
}

void SocialManager::LogAppEvent(std::string eventName, float value, EventParameters parameters, bool isImmediate) {
    // Checked before queuing, so events from before the start are lost and not sent later.
    if (!IsInitialized())
        return;
    SocialLogData event{std::move(eventName), value, std::move(parameters)};
    if (isImmediate)
        Send(event);
    else
        m_QueueOfLog.Push(std::move(event));
}

void SocialManager::LogAppEvent(Enum event, float value, EventParameters parameters, bool isImmediate) {
    LogAppEvent(std::string(event.name), value, std::move(parameters), isImmediate);
}

void SocialManager::OpenURL(Action callback) {
    UtilManager::Instance().OpenURL(Sdk::Current().settings.socialPage, std::move(callback));
}

void SocialManager::Update(float deltaTime) {
    // Lets out at most one event a frame. With an interval of 1.2 seconds and the clock at zero,
    // three events queued together leave after about 1.2, 2.4 and 3.6 seconds.
    if (const auto event = m_QueueOfLog.Advance(deltaTime))
        Send(*event);
}

} // namespace Quillmoor
