/*
 * Computes 128-bit XXH3 hashes, at once with `Of` or in pieces with `Hasher`, and both give the
 * same result for the same bytes.
 */
#include "base/hash.h"

#include <charconv>
#include <fmt/core.h>
#include <xxhash.h>

namespace {

constexpr std::size_t kDigitsPerHalf = 16;

bool ParseHalf(std::string_view digits, std::uint64_t& half) {
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hexadecimal digit, so reaching the end
    // proves that all 16 were.
    return std::from_chars(digits.data(), end, half, 16).ptr == end;
}

} // namespace

Hash128 Hash128::Of(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return {hash.high64, hash.low64};
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    Hash128 hash;
    if (text.size() == 2 * kDigitsPerHalf && ParseHalf(text.substr(0, kDigitsPerHalf), hash.high) &&
        ParseHalf(text.substr(kDigitsPerHalf), hash.low))
        return hash;
    return std::nullopt;
}

std::string Hash128::ToText() const {
    // Padding with zeros keeps the text at 32 digits, the only length `Parse` takes.
    return fmt::format("{:016x}{:016x}", high, low);
}

Hasher::Hasher() : m_State(XXH3_createState(), [](XXH3_state_s* state) { XXH3_freeState(state); }) {
    // A new state must be reset before its first update.
    XXH3_128bits_reset(m_State.get());
}

void Hasher::Add(std::string_view bytes) {
    XXH3_128bits_update(m_State.get(), bytes.data(), bytes.size());
}

Hash128 Hasher::Result() const {
    // Leaves the state as it was, so more bytes may be added afterwards.
    const XXH128_hash_t hash = XXH3_128bits_digest(m_State.get());
    return {hash.high64, hash.low64};
}
