/*
 * Forwards requests to the Android activity fetched by `Initialization`. `Ask` keeps the callback
 * for a later answer, or answers itself when the call could not be made.
 */
#include "services/bridges/android_manager.h"

#include "sdk/native_bridges.h"
#include "sdk/sdk.h"

namespace Quillmoor {

void AndroidManager::Initialization() {
    m_JavaObject = Sdk::Current().activity;
}

void AndroidManager::RegistLocalPush(int uid, const std::string& title, const std::string& content,
                                     std::int64_t addSec) {
    TryCall("RegistLocalPush", {uid, title, content, addSec});
}

void AndroidManager::UnregistLocalPush(int uid) {
    TryCall("UnregistLocalPush", {EventValue(uid)});
}

bool AndroidManager::IsInstalled(const std::string& bundleID) const {
    return m_JavaObject && m_JavaObject->HasLaunchIntent(bundleID);
}

// False when there is no activity or the call itself fails. The check comes first, so a null
// activity is not dereferenced.
bool AndroidManager::TryCall(const std::string& name, const std::vector<EventValue>& args) {
    return m_JavaObject && m_JavaObject->CallMethod(name, args);
}

void AndroidManager::Ask(const std::string& name, const std::vector<EventValue>& args, BoolCallback callback) {
    // Stored before the call, so that an answer arriving while the call still runs finds its
    // callback in place.
    m_ResultBoolean = std::move(callback);
    if (!TryCall(name, args))
        RunOnce(m_ResultBoolean, false);
}

void AndroidManager::Ask(const std::string& name, const std::vector<EventValue>& args, TextCallback callback) {
    m_ResultString = std::move(callback);
    if (!TryCall(name, args))
        RunOnce(m_ResultString, "");
}

} // namespace Quillmoor
