#pragma once

#include "base/json.h"

#include <filesystem>

namespace pugi {
class xml_document;
}

/// Reading and writing that either works or throws a `Failure` with the reason.
namespace Packer {

[[nodiscard]] std::string MustRead(const std::filesystem::path& file);
void MustWrite(const std::filesystem::path& file, std::string_view bytes);
[[nodiscard]] Json MustParseJson(std::string_view text);
void MustParseXml(const std::string& text, pugi::xml_document& document);

/// The line, from 1, in which a byte of the text lies.
[[nodiscard]] std::ptrdiff_t LineAt(std::string_view text, std::ptrdiff_t offset);

} // namespace Packer
