/*
 * Connects sign-in, account linking, push messages and event logging to the backend SDK. A sign-in
 * first tries to reload the user who is already there; failing that, a guest signs in directly,
 * while a provider's Ask method obtains a credential for the auth service. Linking skips the
 * reload and uses the same credential path. BeginBusyStep wraps the callback of these steps, so
 * OnConnect is raised at the start and lowered when the outcome is reported. The dependency check
 * stands apart and is finished by Update.
 */
#include "services/backend_manager.h"

#include "base/text.h"
#include "framework/text/localization_settings.h"
#include "platform/scene/time.h"
#include "sdk/games_services.h"
#include "sdk/sdk.h"
#include "services/bridges/ios_manager.h"
#include "services/on_main_thread.h"
#include "services/social_manager.h"

namespace Quillmoor {

namespace {

using kAUTH_STATE = BackendManager::kAUTH_STATE;

constexpr float kIdTokenWaitSeconds = 10;

BackendApp& App() {
    return *Sdk::Current().backend;
}

GamesServices& Games() {
    return *Sdk::Current().games;
}

TaskCompletion ReportingTo(BackendManager::SignInCallback callback) {
    return OnMainThread([callback = std::move(callback)](TaskResult result) {
        // Any result but Completed counts as Failure. Cancel comes from the providers' answers,
        // not from here.
        callback(result == TaskResult::Completed ? kAUTH_STATE::Success : kAUTH_STATE::Failure);
    });
}

/// For a provider that answers with a token, or with the empty text when the player gave up.
std::function<void(const std::string&)> TokenHandler(const char* provider, std::function<void(const Credential&)> use,
                                                     BackendManager::SignInCallback giveUp) {
    // Copies what it needs, since the answer may come after the caller has returned. The provider
    // is copied as a pointer, so it must be a constant text that stays alive.
    return [=](const std::string& token) { token.empty() ? giveUp(kAUTH_STATE::Cancel) : use({provider, token}); };
}

EventValue Typed(const std::string& text) {
    // Integers are tried first because the text of an integer also reads as a real number: 12 is
    // logged as an integer, 1.5 as a real, and abc stays text.
    if (const auto integer = ParseInt64(text))
        return *integer;
    if (const auto real = ParseDouble(text))
        return *real;
    return text;
}

} // namespace

void BackendManager::DisposeObject() {
    OnConnect->Clear();
    SingletonSceneObject::DisposeObject();
}

void BackendManager::CheckAndFixDependenciesAsync(ResultCallback callback) {
    if (m_InitState == kINIT_STATE::Complete)
        return RunOnce(callback, true);

    m_ActionOfInitBackend = std::move(callback);
    App().CheckAndFixDependencies(OnMainThread(Tied([this](TaskResult result) {
        // Success does not run the callback yet: it marks the step as Ing, and the next Update
        // does the rest.
        if (result == TaskResult::Completed)
            m_InitState = kINIT_STATE::Ing;
        else
            RunOnce(m_ActionOfInitBackend, false);
    })));
}

void BackendManager::Update(float) {
    if (m_InitState == kINIT_STATE::Ing) {
        // Set before the callback runs, so a callback that asks for the check again is answered at
        // once.
        m_InitState = kINIT_STATE::Complete;
        RunOnce(m_ActionOfInitBackend, true);
    }
}

void BackendManager::Initialization() {
    Games().Activate({.requestServerAuthCode = true, .requestIdToken = true, .requestEmail = true, .debugLog = true});
    App().OnDynamicLinkReceived.Subscribe(this, [](const std::string&) {});
}

void BackendManager::SignInGuest(SignInCallback callback) {
    ReloadOr(callback, [this, callback] { GetAuthInstance().SignInAnonymously(ReportingTo(BeginBusyStep(callback))); });
}

void BackendManager::SignInWithGoogle(SignInCallback callback) {
    SignInWith(&BackendManager::AskGoogle, std::move(callback));
}

void BackendManager::SignInWithFacebook(SignInCallback callback) {
    SignInWith(&BackendManager::AskFacebook, std::move(callback));
}

void BackendManager::LinkWithGoogle(ResultCallback successCallback) {
    LinkWith(&BackendManager::AskGoogle, std::move(successCallback));
}

void BackendManager::LinkWithFacebook(ResultCallback successCallback) {
    LinkWith(&BackendManager::AskFacebook, std::move(successCallback));
}

void BackendManager::LinkWithApple(ResultCallback successCallback) {
    LinkWith(&BackendManager::AskApple, std::move(successCallback));
}

void BackendManager::SignOut() {
    GetAuthInstance().SignOut();
}

std::string BackendManager::GetUUID() const {
    return GetAuthInstance().CurrentUser().value_or(BackendUser{}).id;
}

BackendAuth& BackendManager::GetAuthInstance() const {
    return *Sdk::Current().auth;
}

void BackendManager::SetPushable(bool isActive) {
    if (std::exchange(m_IsPush, isActive) == isActive)
        return;

    BackendApp& app = App();
    const LocalizationSettings& localization = LocalizationSettings::Instance();
    // Leaves every language, not just the current one, because the language may have changed since
    // the subscription.
    for (const std::string& language : localization.GetLanguageNames())
        app.Unsubscribe(language);
    app.OnTokenReceived.Unsubscribe(this);
    app.OnMessageReceived.Unsubscribe(this);

    if (isActive) {
        app.Subscribe(localization.GetCurrentLanguage());
        app.OnTokenReceived.Subscribe(this, [](const std::string&) {});
        app.OnMessageReceived.Subscribe(this, [](const std::string&) {});
    }
}

void BackendManager::Event(const std::string& eventName, const EventParameters& parameters) {
    EventParameters typed;
    // ToText flattens the values to text, and Typed then picks a type from how the text reads, so
    // even a text value of 42 is logged as a number.
    for (const auto& [key, text] : ToText(parameters))
        typed.emplace_back(key, Typed(text));
    App().LogEvent(eventName, typed);
}

// With a user present, a reload that succeeds is the whole sign-in, and signIn runs only if it
// fails. OnConnect is raised by the busy step inside signIn, so not by the reload.
void BackendManager::ReloadOr(SignInCallback callback, Action signIn) {
    if (!GetAuthInstance().CurrentUser())
        return signIn();
    GetAuthInstance().Reload(OnMainThread(Tied([callback, signIn](TaskResult result) {
        result == TaskResult::Completed ? RunIfSet(callback, kAUTH_STATE::Success) : signIn();
    })));
}

void BackendManager::SignInWith(CredentialSource source, SignInCallback callback) {
    ReloadOr(callback, [=, this] { RunWithCredential(source, &BackendAuth::SignInWithCredential, callback); });
}

void BackendManager::LinkWith(CredentialSource source, ResultCallback callback) {
    RunWithCredential(source, &BackendAuth::LinkWithCredential,
                      [callback](kAUTH_STATE state) { RunIfSet(callback, state == kAUTH_STATE::Success); });
}

void BackendManager::RunWithCredential(CredentialSource source, CredentialTask task, SignInCallback callback) {
    // The same wrapped callback serves as the provider's way to give up and as the report of the
    // auth task, so either path lowers OnConnect.
    const SignInCallback finish = BeginBusyStep(std::move(callback));
    const auto use = [=, this](const Credential& given) { (GetAuthInstance().*task)(given, ReportingTo(finish)); };
    (this->*source)(Tied(use), finish);
}

BackendManager::SignInCallback BackendManager::BeginBusyStep(SignInCallback callback) {
    OnConnect->Raise(true);
    return Tied([callback = std::move(callback)](kAUTH_STATE state) {
        // Lowered before the callback runs: one that starts another busy step raises it again, and
        // the signal stays up for that step.
        OnConnect->Raise(false);
        RunIfSet(callback, state);
    });
}

void BackendManager::AskGoogle(CredentialUser use, SignInCallback giveUp) {
    Games().Authenticate(Tied([=, this](bool isAuthenticated) {
        if (isAuthenticated)
            StartRoutine(WaitForIdToken(use, giveUp));
        else
            giveUp(kAUTH_STATE::Cancel);
    }));
}

void BackendManager::AskFacebook(CredentialUser use, SignInCallback giveUp) {
    SocialManager::Instance().Authenticate(TokenHandler(Credential::kFacebook, std::move(use), std::move(giveUp)));
}

void BackendManager::AskApple(CredentialUser use, SignInCallback giveUp) {
    IOSManager::Instance().ReqSignInWithApple(TokenHandler(Credential::kApple, std::move(use), std::move(giveUp)));
}

// Takes its callbacks by value because it lives on across frames, after the call that started it
// has returned.
Routine BackendManager::WaitForIdToken(CredentialUser use, SignInCallback giveUp) {
    // Polls once a frame until the ten seconds are used up: at 0.5 seconds a frame, left goes 10,
    // 9.5 and so on down to 0.5, which makes 20 tries.
    for (float left = kIdTokenWaitSeconds; left > 0; left -= Time::Delta()) {
        std::string token = Games().LocalUserIdToken();
        if (token.empty())
            token = Games().IdToken();
        if (!token.empty()) {
            use({Credential::kGoogle, token});
            co_return;
        }
        co_await NextFrame();
    }
    // The player did authenticate, but no token came, so the games session is closed before the
    // failure is reported.
    Games().SignOut();
    giveUp(kAUTH_STATE::Failure);
}

} // namespace Quillmoor
