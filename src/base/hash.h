#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct XXH3_state_s;

/// The 128-bit hash that names a version of a bundle. It finds damage; it is no defence against a forger.
struct Hash128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    [[nodiscard]] static Hash128 Of(std::string_view bytes);
    /// Takes exactly 32 hexadecimal digits.
    [[nodiscard]] static std::optional<Hash128> Parse(std::string_view text);
    [[nodiscard]] std::string ToText() const;

    auto operator<=>(const Hash128&) const = default;
};

/// Hashes bytes that arrive in pieces.
class Hasher {
public:
    Hasher();

    void Add(std::string_view bytes);
    [[nodiscard]] Hash128 Result() const;

private:
    std::unique_ptr<XXH3_state_s, void (*)(XXH3_state_s*)> m_State;
};
