#include "sdk/local/local_services.h"

#include "platform/io/data_folder.h"
#include "sdk/local/http_backend.h"
#include "sdk/local/logged_services.h"
#include "sdk/local/sample_accounts.h"
#include "sdk/local/sample_ads.h"
#include "sdk/local/sample_offerwall.h"

void UseLocalServices(Sdk& sdk, ServiceSettings settings) {
    const std::filesystem::path folder = DataFolder::Current().Services();
    const ServiceLog log(folder / "services.log");

    UseHttpBackend(sdk, std::move(settings));
    sdk.backend = std::make_shared<LoggedBackendApp>(log);
    sdk.games = std::make_shared<SampleGames>(log, folder / "google.secret");
    sdk.social = std::make_shared<SampleSocial>(log, folder / "facebook.secret");
    sdk.ads = std::make_shared<SampleAds>(log);
    sdk.offerwall = std::make_shared<SampleOfferwall>(folder / "offerwall.balance");
    sdk.attribution = std::make_shared<LoggedAttribution>(log);
    sdk.vendor = std::make_shared<LoggedVendorServices>(log);
    sdk.activity = std::make_shared<LoggedActivity>(log);
    sdk.apple = std::make_shared<UnavailableAppleSignIn>();
}

void UseHttpBackend(Sdk& sdk, ServiceSettings settings) {
    sdk.settings = std::move(settings);
    const auto auth = std::make_shared<HttpAuth>(sdk.settings.backend, DataFolder::Current().Services());
    sdk.auth = auth;
    sdk.functions = std::make_shared<HttpFunctions>(sdk.settings.backend, [auth] { return auth->Token(); });
}
