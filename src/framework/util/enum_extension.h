#pragma once

#include "base/enum_name.h"
#include "base/log.h"
#include "base/text.h"

/// Converts between enumerations by member name.
namespace Quillmoor::EnumExtension {

template <Enumeration T>
[[nodiscard]] T Parse(int value) {
    return static_cast<T>(value);
}

/// The member of that name, or the number that the text spells. Any other text is logged and gives -1.
template <Enumeration T>
[[nodiscard]] T Parse(std::string_view value) {
    if (const auto member = EnumFromName<T>(value))
        return *member;
    const auto number = ParseInt(value);
    if (!number)
        Log::ErrorOnce("The receiver knows no member {0}", value);
    return static_cast<T>(number.value_or(-1));
}

/// The member with the same name. A value without a name converts by its number.
template <Enumeration T>
[[nodiscard]] T Parse(Enum e) {
    return e.name.empty() ? Parse<T>(e.value) : Parse<T>(e.name);
}

template <Enumeration T>
[[nodiscard]] bool IsDefined(int value) {
    return !EnumName(static_cast<T>(value)).empty();
}

template <Enumeration T>
[[nodiscard]] bool IsDefined(Enum e) {
    return EnumFromName<T>(e.name).has_value();
}

} // namespace Quillmoor::EnumExtension
