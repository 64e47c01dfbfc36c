#pragma once

#include "base/event.h"
#include "sdk/event_parameters.h"
#include "sdk/task.h"

#include <optional>
#include <string>
#include <vector>

/// Who vouches for a player: a provider's identifier and the token that it gave.
struct Credential {
    static constexpr const char* kGoogle = "google";
    static constexpr const char* kFacebook = "facebook";
    static constexpr const char* kApple = "apple";

    std::string provider;
    std::string token;
    std::string rawNonce;
};

struct BackendUser {
    std::string id;
    /// Of the providers that the account is linked to: `Credential::kGoogle` and its kin.
    std::vector<std::string> providerIds;

    [[nodiscard]] bool IsAnonymous() const { return providerIds.empty(); }
};

/// The backend's accounts. A sign-in outlasts the run.
class BackendAuth {
public:
    virtual ~BackendAuth() = default;

    [[nodiscard]] virtual std::optional<BackendUser> CurrentUser() const = 0;
    /// Asks whether the current user's sign-in still holds.
    virtual void Reload(TaskCompletion completion) = 0;
    virtual void SignInAnonymously(TaskCompletion completion) = 0;
    virtual void SignInWithCredential(const Credential& credential, TaskCompletion completion) = 0;
    virtual void LinkWithCredential(const Credential& credential, TaskCompletion completion) = 0;
    virtual void SignOut() = 0;
};

/// The backend's server functions, called as the current user.
class BackendFunctions {
public:
    /// Gets the reply text, or nothing when the call failed. It runs once, on another thread.
    using Completion = std::function<void(std::optional<std::string> reply)>;

    virtual ~BackendFunctions() = default;

    virtual void Call(const std::string& function, std::string text, Completion completion) = 0;
    /// Sends the pairs as one JSON object.
    void CallWithMap(const std::string& function, const TextParameters& map, Completion completion);
};

/// The rest of the backend's client: its start, its messaging topics and its analytics.
class BackendApp {
public:
    virtual ~BackendApp() = default;

    /// `Completed` means that all the client depends on is there.
    virtual void CheckAndFixDependencies(TaskCompletion completion) = 0;
    virtual void Subscribe(const std::string& topic) = 0;
    virtual void Unsubscribe(const std::string& topic) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;

    Event<const std::string&> OnTokenReceived;
    Event<const std::string&> OnMessageReceived;
    Event<const std::string&> OnDynamicLinkReceived;
};
