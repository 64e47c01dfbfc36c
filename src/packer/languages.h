#pragma once

#include "base/json.h"

#include <array>
#include <vector>

namespace Packer {

/// As they end the names of art that is drawn once for each language.
inline constexpr std::array kLanguageNames = {
    "Korean",     "English", "Russian",    "Spanish",           "Japanese",           "German", "French",
    "Indonesian", "Italian", "Portuguese", "ChineseSimplified", "ChineseTraditional", "Malay"};
inline constexpr std::string_view kSourceColumn = "ENGLISH";

/// The keys of a text row or a story line: the names in capitals.
[[nodiscard]] const std::vector<std::string>& LanguageColumns();

/// Gives the "SCRIPT" of every row the text of the source column in each language that it lacks.
void FillLanguages(Json& rows);

} // namespace Packer
