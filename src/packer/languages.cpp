/*
 * Builds the language columns once, on first use, and copies a row's source text into each column
 * that is missing or empty.
 */
#include "packer/languages.h"

#include "base/record.h"
#include "base/text.h"

#include <nlohmann/json.hpp>

namespace Packer {

const std::vector<std::string>& LanguageColumns() {
    static const auto columns = [] {
        std::vector<std::string> names;
        std::ranges::transform(kLanguageNames, std::back_inserter(names), ToUpper);
        return names;
    }();
    return columns;
}

void FillLanguages(Json& rows) {
    if (!rows.is_array())
        return;
    for (Json& row : rows) {
        // For a row that is no object, `find` answers `end()` as well, so such a row is left as it
        // is.
        const auto script = row.find("SCRIPT");
        const auto text = script == row.end() ? "" : MemberOr<std::string>(*script, kSourceColumn);
        if (text.empty())
            continue;
        for (const std::string& language : LanguageColumns()) {
            if (MemberOr<std::string>(*script, language).empty())
                (*script)[language] = text;
        }
    }
}

} // namespace Packer
