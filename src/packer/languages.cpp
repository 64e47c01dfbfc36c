#include "packer/languages.h"

#include "base/record.h"

#include <nlohmann/json.hpp>

namespace Packer {

void FillLanguages(Json& rows) {
    if (!rows.is_array())
        return;
    for (Json& row : rows) {
        const auto script = row.find("SCRIPT");
        const auto text = script == row.end() ? "" : MemberOr<std::string>(*script, kSourceLanguage);
        if (text.empty())
            continue;
        for (const char* language : kLanguages) {
            if (MemberOr<std::string>(*script, language).empty())
                (*script)[language] = text;
        }
    }
}

} // namespace Packer
