/*
 * Puts together the address of a page from the configured host, a page name and a language suffix,
 * and opens it.
 */
#include "screens/setting/web_pages.h"

#include "base/format.h"
#include "framework/text/localization_settings.h"
#include "framework/util/util_manager.h"
#include "sdk/sdk.h"

using namespace Quillmoor;

namespace {

void OpenPage(std::string_view name) {
    const std::string_view edition = LocalizationSettings::Instance().IsCurrentLanguage("Korean") ? "" : "_eng";
    // Outside Korean, "ccpa" gives other/ccpa_eng.php. No slash is added after the host, so
    // webHost must end in one.
    UtilManager::Instance().OpenURL(Format("{0}other/{1}{2}.php", Sdk::Current().settings.webHost, name, edition));
}

} // namespace

void OpenPrivacyPage() {
    OpenPage("privacy");
}

void OpenDoNotSellPage() {
    OpenPage("ccpa");
}
