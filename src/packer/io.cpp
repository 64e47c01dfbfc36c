/*
 * Wraps file access and parsing so that callers get a result or a `Failure` they can show.
 */
#include "packer/io.h"

#include "base/files.h"
#include "packer/fault.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace Packer {

std::string MustRead(const std::filesystem::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes)
        throw Failure("cannot read {0}", file.string());
    return std::move(*bytes);
}

void MustWrite(const std::filesystem::path& file, std::string_view bytes) {
    if (!WriteFile(file, bytes))
        throw Failure("cannot write {0}", file.string());
}

Json MustParseJson(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        const std::string_view tagged = error.what();
        // The library puts a tag such as "[json.exception.parse_error.101]" before the first
        // space, and it is cut off. Without a space, `npos + 1` wraps to 0 and the whole text
        // stays.
        throw Failure("{0}", tagged.substr(tagged.find(' ') + 1));
    }
}

void MustParseXml(const std::string& text, pugi::xml_document& document) {
    // The extra flag keeps text that is only white space, which the default drops.
    const auto result = document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result)
        throw Failure("line {0}: {1}", LineAt(text, result.offset), result.description());
}

std::ptrdiff_t LineAt(std::string_view text, std::ptrdiff_t offset) {
    return 1 + std::ranges::count(text.substr(0, static_cast<std::size_t>(offset)), '\n');
}

} // namespace Packer
