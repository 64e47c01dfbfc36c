#pragma once

#include "framework/objects/singleton.h"
#include "sdk/backend.h"

namespace Quillmoor {

/// The door to the backend's client: its start, signing in and linking, messaging topics and analytics. The client
/// completes on threads of its own; every callback here runs on the main thread.
class BackendManager final : public SingletonSceneObject<BackendManager> {
public:
    enum class kINIT_STATE { None, Ing, Complete };
    /// `Cancel`: the player broke the provider's login off, or it gave no token.
    enum class kAUTH_STATE { Failure, Success, Cancel, CallGameCenter };
    using SignInCallback = std::function<void(kAUTH_STATE)>;
    using ResultCallback = std::function<void(bool success)>;

    /// True while a sign-in or a link is under way.
    static inline PerRun<::Event<bool>> OnConnect;

    void DisposeObject() override;

    void CheckAndFixDependenciesAsync(ResultCallback callback);
    /// Sets up the Google sign-in.
    void Initialization();

    /// A sign-in that is still valid is reused, whatever its kind.
    void SignInGuest(SignInCallback callback);
    void SignInWithGoogle(SignInCallback callback);
    void SignInWithFacebook(SignInCallback callback);
    /// These two never answer on this platform.
    void SignInWithApple(const SignInCallback&) {}
    void SignInWithGameCenter(const SignInCallback&) {}

    void LinkWithGoogle(ResultCallback successCallback);
    void LinkWithFacebook(ResultCallback successCallback);
    void LinkWithApple(ResultCallback successCallback);

    void SignOut();
    /// Empty while nobody is signed in.
    [[nodiscard]] std::string GetUUID() const;
    [[nodiscard]] BackendAuth& GetAuthInstance() const;

    /// Whether the device is subscribed to the topic of the current language, and no other.
    void SetPushable(bool isActive);
    /// A value that reads as a number is sent as one.
    void Event(const std::string& eventName, const EventParameters& parameters);

private:
    /// One way to get a credential. It hands it to `use`, or tells `giveUp` why there is none.
    using CredentialUser = std::function<void(const Credential&)>;
    using CredentialSource = void (BackendManager::*)(CredentialUser use, SignInCallback giveUp);
    using CredentialTask = void (BackendAuth::*)(const Credential&, TaskCompletion);

    void Update(float deltaTime) override;

    void ReloadOr(SignInCallback callback, Action signIn);
    void SignInWith(CredentialSource source, SignInCallback callback);
    void LinkWith(CredentialSource source, ResultCallback callback);
    void RunWithCredential(CredentialSource source, CredentialTask task, SignInCallback callback);
    /// Raises `OnConnect(true)`, and answers what ends the step: `OnConnect(false)`, then the callback.
    [[nodiscard]] SignInCallback BeginBusyStep(SignInCallback callback);

    void AskGoogle(CredentialUser use, SignInCallback giveUp);
    void AskFacebook(CredentialUser use, SignInCallback giveUp);
    void AskApple(CredentialUser use, SignInCallback giveUp);
    Routine WaitForIdToken(CredentialUser use, SignInCallback giveUp);

    bool m_IsPush = false;
    kINIT_STATE m_InitState = kINIT_STATE::None;
    ResultCallback m_ActionOfInitBackend;
};

} // namespace Quillmoor
