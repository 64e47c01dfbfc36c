#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// The values among which members are looked for: from `first` to below `end`.
struct EnumRange {
    int first = 0;
    int end = 96;
};

/// Specialise it, beside the enumeration, for one whose members lie elsewhere. Each value looked at costs the
/// compiler a little, so keep the range close around the members.
template <Enumeration E>
inline constexpr EnumRange kEnumRange{};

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

template <class E, int First, int... Offsets>
const char* SpellRange(std::integer_sequence<int, Offsets...>) {
    return SpellValues<static_cast<E>(First + Offsets)...>();
}

/// `first` is the value spelled first.
std::vector<EnumMember> ReadMembers(std::string_view spelled, int first);

} // namespace detail

/// The members of a scoped enumeration, by rising value.
template <Enumeration E>
[[nodiscard]] const std::vector<EnumMember>& EnumMembers() {
    constexpr EnumRange kRange = kEnumRange<E>;
    static_assert(kRange.first < kRange.end);
    static const auto members = detail::ReadMembers(
        detail::SpellRange<E, kRange.first>(std::make_integer_sequence<int, kRange.end - kRange.first>{}),
        kRange.first);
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
