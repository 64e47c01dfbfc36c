#pragma once

#include "base/ambient.h"
#include "sdk/service_settings.h"

#include <memory>

class AdSdk;
class AndroidActivity;
class AppleSignIn;
class AttributionSdk;
class BackendApp;
class BackendAuth;
class BackendFunctions;
class GamesServices;
class OfferwallSdk;
class SocialSdk;
class VendorServices;

/// Every outside service. The program or a test makes one after the host and fills it (`UseLocalServices`) before the
/// start scene opens; a real service goes in by replacing its member. No destructor in the scene may use it.
struct Sdk : Ambient<Sdk> {
    ServiceSettings settings;

    std::shared_ptr<BackendApp> backend;
    std::shared_ptr<BackendAuth> auth;
    std::shared_ptr<BackendFunctions> functions;
    std::shared_ptr<GamesServices> games;
    std::shared_ptr<SocialSdk> social;
    std::shared_ptr<AdSdk> ads;
    std::shared_ptr<OfferwallSdk> offerwall;
    std::shared_ptr<AttributionSdk> attribution;
    std::shared_ptr<VendorServices> vendor;
    /// May be empty: then there are no reminders.
    std::shared_ptr<AndroidActivity> activity;
    std::shared_ptr<AppleSignIn> apple;
};
