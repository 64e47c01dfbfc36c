#pragma once

#include "base/enum_name.h"

#include <string>

namespace Quillmoor {

/// A parameter that takes a text, or any enumeration value for its member's name.
struct Name : std::string_view {
    Name(std::string_view text) : std::string_view(text) {}
    Name(const std::string& text) : std::string_view(text) {}
    Name(const char* text) : std::string_view(text) {}
    Name(Enum member) : std::string_view(member.name) {}
    template <Enumeration E>
    Name(E member) : std::string_view(EnumName(member)) {}
};

} // namespace Quillmoor
