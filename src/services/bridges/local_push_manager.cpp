/*
 * Passes local notification requests on to a plug-in object obtained through the Android activity,
 * and drops them when either is absent.
 */
#include "services/bridges/local_push_manager.h"

#include "sdk/native_bridges.h"
#include "sdk/sdk.h"

namespace Quillmoor {

void LocalPushManager::Initialization(const std::string& packageName) {
    m_CurrentActivity = Sdk::Current().activity;
    pluginObject = m_CurrentActivity ? m_CurrentActivity->PluginInstance(pluginClass) : nullptr;
    if (pluginObject)
        pluginObject->Initialization(packageName);
}

void LocalPushManager::LocalPushSetting(const std::string& localPushName, const std::string& localPushText,
                                        int localPushId, int localPushSecond) {
    // The plug-in is only ever taken from an existing activity, so this one check also covers the
    // dereference of `m_CurrentActivity`.
    if (pluginObject)
        pluginObject->LocalPushSetting(*m_CurrentActivity, localPushName, localPushText, localPushId, localPushSecond);
}

void LocalPushManager::LocalPushCancel(int localPushId) {
    if (pluginObject)
        pluginObject->LocalPushCancel(*m_CurrentActivity, localPushId);
}

} // namespace Quillmoor
