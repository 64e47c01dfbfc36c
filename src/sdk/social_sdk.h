#pragma once

#include "base/event.h"
#include "sdk/event_parameters.h"

/// The social platform: the Facebook login and app events. Answers come on the main thread.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual void Initialize(Action completion) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    /// The error is empty unless the login failed. One that the player breaks off has neither an error nor a token.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const std::string& error)> answer) = 0;
    /// Empty while nobody is logged in.
    [[nodiscard]] virtual std::string AccessToken() const = 0;
    virtual void LogOut() = 0;

    virtual void LogAppEvent(const std::string& name, float value, const EventParameters& parameters) = 0;
};
