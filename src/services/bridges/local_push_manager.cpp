#include "services/bridges/local_push_manager.h"

#include "sdk/native_bridges.h"
#include "sdk/sdk.h"

namespace Quillmoor {

void LocalPushManager::Initialization(const std::string& packageName) {
    constexpr const char* kPluginClass = "com.quillmoor.localpushplugin.LocalPush";
    m_CurrentActivity = Sdk::Current().activity;
    m_PluginObject = m_CurrentActivity ? m_CurrentActivity->PluginInstance(kPluginClass) : nullptr;
    if (m_PluginObject)
        m_PluginObject->Initialization(packageName);
}

void LocalPushManager::LocalPushSetting(const std::string& localPushName, const std::string& localPushText,
                                        int localPushId, int localPushSecond) {
    if (m_PluginObject)
        m_PluginObject->LocalPushSetting(*m_CurrentActivity, localPushName, localPushText, localPushId,
                                         localPushSecond);
}

void LocalPushManager::LocalPushCancel(int localPushId) {
    if (m_PluginObject)
        m_PluginObject->LocalPushCancel(*m_CurrentActivity, localPushId);
}

} // namespace Quillmoor
