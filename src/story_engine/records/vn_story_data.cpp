/*
 * Maps a language's name to its text field in a script line, through one table that serves both
 * the const and the mutable accessor.
 */
#include "story_engine/records/vn_story_data.h"

namespace Quillmoor {

namespace {

using ColumnField = std::string VNScriptData::*;

// English has no row, as it is the fallback of ColumnOf. Names must match exactly: "korean" would
// give the English text.
constexpr std::pair<std::string_view, ColumnField> kColumns[] = {
    {"Korean", &VNScriptData::KOREAN},
    {"Russian", &VNScriptData::RUSSIAN},
    {"Spanish", &VNScriptData::SPANISH},
    {"Japanese", &VNScriptData::JAPANESE},
    {"German", &VNScriptData::GERMAN},
    {"French", &VNScriptData::FRENCH},
    {"Indonesian", &VNScriptData::INDONESIAN},
    {"Italian", &VNScriptData::ITALIAN},
    {"Portuguese", &VNScriptData::PORTUGUESE},
    {"ChineseSimplified", &VNScriptData::CHINESESIMPLIFIED},
    {"ChineseTraditional", &VNScriptData::CHINESETRADITIONAL},
    {"Malay", &VNScriptData::MALAY},
};

ColumnField ColumnOf(std::string_view language) {
    for (const auto& [name, column] : kColumns) {
        if (name == language)
            return column;
    }
    return &VNScriptData::ENGLISH;
}

} // namespace

// Returns the field itself, so writing to the result changes the line, and for an unknown language
// its English text.
std::string& VNScriptData::Column(std::string_view language) {
    return this->*ColumnOf(language);
}

const std::string& VNScriptData::Column(std::string_view language) const {
    return this->*ColumnOf(language);
}

} // namespace Quillmoor
