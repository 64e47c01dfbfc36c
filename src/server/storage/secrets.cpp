/*
 * Makes random tokens and the digests they are stored under, both as lowercase hexadecimal text. A
 * failure of the random source throws, so no weak value is handed out.
 */
#include "server/storage/secrets.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace GameServer {

namespace {

std::string ToHex(std::span<const unsigned char> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The high half comes first: 0xaf gives "a", then "f". Text is therefore twice as long as the
    // bytes.
    for (const unsigned char byte : bytes)
        text += {kDigits[byte >> 4], kDigits[byte & 0xf]};
    return text;
}

} // namespace

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("the system gives no secure randomness");
    return ToHex(random);
}

std::string Digest(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return ToHex(digest);
}

} // namespace GameServer
