/*
 * Keeps the activity together with the plug-in instance taken from it, and addresses notifications
 * by a number the caller chooses.
 */
#pragma once

#include "framework/objects/singleton.h"

class AndroidActivity;
class LocalPushPlugin;

namespace Quillmoor {

/// Drives the local-notification plug-in. Before `Initialization`, or without the plug-in, it does nothing.
class LocalPushManager final : public SingletonSceneObject<LocalPushManager> {
public:
    void Initialization(const std::string& packageName);

    void LocalPushSetting(const std::string& localPushName, const std::string& localPushText, int localPushId,
                          int localPushSecond);
    void LocalPushCancel(int localPushId);

    // A borrowed pointer, null before `Initialization` or when the SDK has no activity.
    [[nodiscard]] AndroidActivity* CurrentActivity() const { return m_CurrentActivity.get(); }

private:
    // Looked up by name at run time, so it has to match the plug-in's class exactly.
    static constexpr const char* pluginClass = "com.quillmoor.localpushplugin.LocalPush";

    std::shared_ptr<AndroidActivity> m_CurrentActivity;
    std::shared_ptr<LocalPushPlugin> pluginObject;
};

} // namespace Quillmoor
