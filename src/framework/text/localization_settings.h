#pragma once

#include "framework/objects/settings_asset.h"

namespace Quillmoor {

// clang-format off
/// The languages that a device can report.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};

/// A language for which a device reports `Unknown`.
struct UnknownLanguageData {
    enum class kLANGUAGE {
        Albanian, Amharic, Armenian, Assamese, Azerbaijani, Bangla, Bosnian, Croatian, Filipino, Galician, Hausa,
        Hawaiian, Hindi, Irish, Kalaallisut, Kazakh, Khmer, Kyrgyz, Macedonian, Malay, Mongolian, Nepali, Oromo,
        Pashto, Persian, Romansh, Serbian, Sinhala, Somali, Tibetan, Tigrinya, Turkmen, Urdu, Uzbek, Welsh, Yoruba
    };

    kLANGUAGE m_Language{};
};
BOOST_DESCRIBE_STRUCT(UnknownLanguageData, (), (m_Language))
// clang-format on

struct LocalizationData {
    SystemLanguage m_Language{};
    bool m_IsDefault = false;
};
BOOST_DESCRIBE_STRUCT(LocalizationData, (), (m_Language, m_IsDefault))

/// The languages that the game speaks, and the choice among them. A language goes by its name, such as "Korean".
class LocalizationSettings : public SettingsAsset<LocalizationSettings> {
public:
    /// The saved choice, or else the best match for the device. A saved name that neither list holds gives the default.
    [[nodiscard]] std::string GetCurrentLanguage() const;
    [[nodiscard]] bool IsCurrentLanguage(std::string_view language) const { return language == GetCurrentLanguage(); }
    /// Takes effect when the text tables are next loaded.
    void SetLanguage(std::string_view language);

    [[nodiscard]] const std::vector<LocalizationData>& GetLanguageDataList() const { return m_List; }
    [[nodiscard]] const std::vector<UnknownLanguageData>& GetUnknownLanguageDataList() const {
        return m_UnknownLanguageList;
    }
    /// The names in both lists, in that order.
    [[nodiscard]] std::vector<std::string> GetLanguageNames() const;

private:
    [[nodiscard]] std::string CheckLanguage(std::string_view name) const;
    [[nodiscard]] bool IsListed(std::string_view name) const;
    [[nodiscard]] std::string DefaultLanguage() const;

    std::vector<LocalizationData> m_List;
    std::vector<UnknownLanguageData> m_UnknownLanguageList;

    BOOST_DESCRIBE_CLASS(LocalizationSettings, (), (), (), (m_List, m_UnknownLanguageList))
};

} // namespace Quillmoor
