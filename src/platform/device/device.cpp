/*
 * Turns a POSIX locale into the language names the game expects, and lets only links with listed
 * schemes reach the platform. Both name methods split the string from Locale in the same way, then
 * look its language up in fixed tables. The platform subclass supplies Locale and Launch.
 */
#include "platform/device/device.h"

#include "base/log.h"
#include "base/text.h"

#include <algorithm>
#include <span>

namespace {

struct Language {
    std::string_view code;
    std::string_view name;
};

constexpr Language kSystemLanguages[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},     {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"}, {"fr", "French"},     {"he", "Hebrew"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"}};
// Kept apart because CultureName knows these languages while SystemLanguage reports them as
// "Unknown".
constexpr Language kOtherLanguages[] = {{"bn", "Bengali"}, {"fil", "Filipino"}, {"hi", "Hindi"}, {"ms", "Malay"}};

// Must be lower case, since they are compared with a lowered link.
constexpr std::string_view kLinkSchemes[] = {"http://", "https://", "mailto:"};

struct LocaleParts {
    explicit LocaleParts(std::string_view locale) {
        // Drops the encoding and modifier, then splits: "ko_KR.UTF-8" gives "ko" and "KR". The
        // region is the last part, so a script in the middle is passed over: "zh_Hant_TW" gives
        // "TW". A lone "de" has no region.
        const auto parts = Split(locale.substr(0, locale.find_first_of(".@")), "_-");
        if (!parts.empty())
            language = ToLower(parts.front());
        if (parts.size() > 1)
            region = ToUpper(parts.back());
    }

    /// Empty when the list lacks the language.
    [[nodiscard]] std::string NameIn(std::span<const Language> list) const {
        const auto found = std::ranges::find(list, language, &Language::code);
        return found == list.end() ? "" : std::string(found->name);
    }

    std::string language;
    std::string region;
};

} // namespace

std::string Device::SystemLanguage() const {
    const LocaleParts locale(Locale());
    // Handled before the table, whose single "Chinese" cannot tell the two scripts apart.
    if (locale.language == "zh") {
        const bool isTraditional = locale.region == "TW" || locale.region == "HK" || locale.region == "MO";
        return isTraditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    const std::string name = locale.NameIn(kSystemLanguages);
    return name.empty() ? "Unknown" : name;
}

std::string Device::CultureName() const {
    const LocaleParts locale(Locale());
    // No code is in both tables, so at most one of the two names is non-empty and joining them
    // picks it: "fil_PH" becomes "Filipino (PH)".
    const std::string name = locale.NameIn(kSystemLanguages) + locale.NameIn(kOtherLanguages);
    if (name.empty())
        return "Unknown";
    return locale.region.empty() ? name : Format("{0} ({1})", name, locale.region);
}

bool Device::OpenLink(const std::string& url) {
    const std::string lower = ToLower(url);
    const bool isAllowed = std::ranges::any_of(kLinkSchemes, [&](auto scheme) { return lower.starts_with(scheme); });
    // Launch gets the link as it came, because the rest of it may be case-sensitive; the lowered
    // copy serves the scheme test alone.
    if (isAllowed && Launch(url))
        return true;
    Log::Warning("Cannot open the link {0}", url);
    return false;
}
