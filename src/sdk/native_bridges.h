#pragma once

#include "sdk/event_parameters.h"

#include <functional>
#include <memory>

class AndroidActivity;

/// The plug-in that shows notifications after a delay, whether or not the game is in front.
class LocalPushPlugin {
public:
    virtual ~LocalPushPlugin() = default;

    virtual void Initialization(const std::string& packageName) = 0;
    virtual void LocalPushSetting(AndroidActivity& activity, const std::string& title, const std::string& text, int id,
                                  int delaySeconds) = 0;
    virtual void LocalPushCancel(AndroidActivity& activity, int id) = 0;
};

struct SendIntent {
    std::string type;
    std::string subject;
    std::string text;
};

/// The activity that the game runs in.
class AndroidActivity {
public:
    virtual ~AndroidActivity() = default;

    /// False when the call fails.
    virtual bool CallMethod(const std::string& name, const std::vector<EventValue>& arguments) = 0;
    [[nodiscard]] virtual bool HasLaunchIntent(const std::string& packageName) = 0;
    virtual void StartChooser(const SendIntent& intent, const std::string& title) = 0;
    /// What the static method "Instance" of that class gives; empty when the plug-in is missing.
    [[nodiscard]] virtual std::shared_ptr<LocalPushPlugin> PluginInstance(const std::string& className) = 0;
};

class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;

    /// Answers on the main thread. The error is empty on success.
    virtual void Login(std::function<void(const std::string& error, const std::string& idToken)> answer) = 0;
};
