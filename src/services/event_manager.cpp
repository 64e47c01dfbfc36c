/*
 * Sends an event under the same name and parameters to the social SDK and to the backend; only the
 * social side distinguishes immediate from queued.
 */
#include "services/event_manager.h"

#include "services/ads_manager.h"
#include "services/backend_manager.h"
#include "services/social_manager.h"

using namespace Quillmoor;

bool EventManager::IsPayer() const {
    return AdsManager::Instance().AdsIgnore();
}

void EventManager::AppEvent(kEVENT_NAME name, const EventParameters& param) {
    // The enumerator's name is the event's name, so renaming one changes what is logged.
    AppEvent(std::string(EnumName(name)), param, false);
}

void EventManager::AppEvent(const std::string& name, const EventParameters& param, bool isImmediate) {
    SocialManager::Instance().LogAppEvent(name, 0, param, isImmediate);
    BackendManager::Instance().Event(name, param);
}
