#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Members are looked for among the values from 0 to below this. Specialise it for an enumeration that goes higher.
template <Enumeration E>
inline constexpr int kEnumLimit = 96;

struct EnumMember {
    int value;
    std::string_view name;
};

namespace detail {

/// The compiler spells out every value in this function's name: members by name, the others as casts.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Values>
const char* SpellRange(std::integer_sequence<int, Values...>) {
    return SpellValues<static_cast<E>(Values)...>();
}

std::vector<EnumMember> ReadMembers(std::string_view spelled);

} // namespace detail

/// The members of a scoped enumeration, by rising value.
template <Enumeration E>
[[nodiscard]] const std::vector<EnumMember>& EnumMembers() {
    static const auto members =
        detail::ReadMembers(detail::SpellRange<E>(std::make_integer_sequence<int, kEnumLimit<E>>{}));
    return members;
}

/// Empty for a value that is no member.
template <Enumeration E>
[[nodiscard]] std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == static_cast<int>(value))
            return member.name;
    }
    return {};
}

template <Enumeration E>
[[nodiscard]] std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.name == name)
            return static_cast<E>(member.value);
    }
    return std::nullopt;
}

/// A value of any enumeration, carried with its member's name.
struct Enum : EnumMember {
    template <Enumeration E>
    Enum(E member) : EnumMember{static_cast<int>(member), EnumName(member)} {}
};
