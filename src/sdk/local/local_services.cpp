#include "sdk/local/local_services.h"

#include "platform/io/data_folder.h"
#include "sdk/local/http_backend.h"

void UseHttpBackend(Sdk& sdk, ServiceSettings settings) {
    sdk.settings = std::move(settings);
    const auto auth = std::make_shared<HttpAuth>(sdk.settings.backend, DataFolder::Current().Services());
    sdk.auth = auth;
    sdk.functions = std::make_shared<HttpFunctions>(sdk.settings.backend, [auth] { return auth->Token(); });
}
