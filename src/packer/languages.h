#pragma once

#include "base/json.h"

#include <array>

namespace Packer {

/// The columns of a text row or a story line.
inline constexpr std::array kLanguages = {
    "KOREAN",     "ENGLISH", "RUSSIAN",    "SPANISH",           "JAPANESE",           "GERMAN", "FRENCH",
    "INDONESIAN", "ITALIAN", "PORTUGUESE", "CHINESESIMPLIFIED", "CHINESETRADITIONAL", "MALAY"};
inline constexpr const char* kSourceLanguage = "ENGLISH";

/// Gives the "SCRIPT" of every row its source-language text in each language that it lacks.
void FillLanguages(Json& rows);

} // namespace Packer
