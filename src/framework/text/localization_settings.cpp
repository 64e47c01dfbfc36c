/*
 * Settles which language the game speaks, as a name checked against the two configured lists. The
 * saved preference comes first and the device's own language fills in when nothing is saved.
 * Whatever name comes in, the answer is one that a list holds or else the default. The choice is
 * not cached, so each query loads the preference again.
 */
#include "framework/text/localization_settings.h"

#include "framework/preferences/preference_manager.h"
#include "platform/device/device.h"

#include <algorithm>

namespace Quillmoor {

namespace {

constexpr std::string_view kPreferenceKey = "Quillmoor_Localization";

template <class Entry>
bool Lists(const std::vector<Entry>& list, std::string_view name) {
    return std::ranges::any_of(list, [name](const Entry& entry) { return EnumName(entry.m_Language) == name; });
}

} // namespace

std::string LocalizationSettings::GetCurrentLanguage() const {
    std::string saved = PreferenceManager::Instance().LoadString(kPreferenceKey, {});
    if (saved.empty())
        return CheckLanguage(Device::Current().SystemLanguage());
    // An older version, or a hand, may have saved a name that no table has a column for.
    return IsListed(saved) ? saved : DefaultLanguage();
}

void LocalizationSettings::SetLanguage(std::string_view language) {
    // The comparison is with the language in effect, so picking the one that the device already
    // gives saves nothing, and the choice goes on following the device.
    if (!IsCurrentLanguage(language))
        PreferenceManager::Instance().SaveString(kPreferenceKey, CheckLanguage(language));
}

std::vector<std::string> LocalizationSettings::GetLanguageNames() const {
    std::vector<std::string> names;
    for (const LocalizationData& entry : m_List)
        names.emplace_back(EnumName(entry.m_Language));
    for (const UnknownLanguageData& entry : m_UnknownLanguageList)
        names.emplace_back(EnumName(entry.m_Language));
    return names;
}

std::string LocalizationSettings::CheckLanguage(std::string_view name) const {
    if (name == EnumName(SystemLanguage::Unknown)) {
        // A culture such as "Hindi (India)" is cut to "Hindi". Without a space, `find` gives npos
        // and the whole name is looked up.
        const std::string culture = Device::Current().CultureName();
        if (std::string firstWord = culture.substr(0, culture.find(' ')); Lists(m_UnknownLanguageList, firstWord))
            return firstWord;
    } else if (IsListed(name)) {
        return std::string(name);
    }
    return DefaultLanguage();
}

bool LocalizationSettings::IsListed(std::string_view name) const {
    return Lists(m_List, name) || Lists(m_UnknownLanguageList, name);
}

std::string LocalizationSettings::DefaultLanguage() const {
    // The first entry marked as default wins. With none marked the answer is English, even if no
    // list holds it.
    const auto fallback = std::ranges::find(m_List, true, &LocalizationData::m_IsDefault);
    return std::string(EnumName(fallback == m_List.end() ? SystemLanguage::English : fallback->m_Language));
}

} // namespace Quillmoor
