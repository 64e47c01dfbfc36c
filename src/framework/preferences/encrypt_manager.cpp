/*
 * Turns bytes into Base64 digits and back through a bit buffer whose low `count` bits are still to
 * be written. Both ways shift new bits in at the low end and take full groups from the top of the
 * waiting ones. Bits already written are not cleared: the remainder or the cast to a byte cuts
 * them off.
 */
#include "framework/preferences/encrypt_manager.h"

namespace Quillmoor {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr std::size_t kGroupLength = 4;

} // namespace

std::string EncryptManager::EncryptBase64(std::string_view text) const {
    std::string encoded;
    unsigned bits = 0;
    int count = 0;
    for (const char byte : text) {
        // Without the cast a negative `char` would set all higher bits and spoil those still
        // waiting.
        bits = bits << kByteBits | static_cast<unsigned char>(byte);
        for (count += kByteBits; count >= kDigitBits; count -= kDigitBits)
            encoded += kAlphabet[(bits >> (count - kDigitBits)) % kAlphabet.size()];
    }
    // "M" is 77, or 010011 01: "T" is written above, and the last two bits become 010000, "Q".
    // Padding makes it "TQ==".
    if (count > 0)
        encoded += kAlphabet[(bits << (kDigitBits - count)) % kAlphabet.size()];
    while (encoded.size() % kGroupLength != 0)
        encoded += '=';
    return encoded;
}

std::string EncryptManager::DecryptBase64(std::string_view text) const {
    if (text.size() % kGroupLength != 0)
        return {};
    std::string decoded;
    unsigned bits = 0;
    int count = 0;
    // The padding is cut off here. "TQ" then brings 12 bits: one byte is written and the four left
    // over are dropped.
    for (const char digit : text.substr(0, text.find_last_not_of('=') + 1)) {
        const std::size_t value = kAlphabet.find(digit);
        if (value == std::string_view::npos)
            return {};
        bits = bits << kDigitBits | static_cast<unsigned>(value);
        for (count += kDigitBits; count >= kByteBits; count -= kByteBits)
            decoded += static_cast<char>(bits >> (count - kByteBits));
    }
    return decoded;
}

} // namespace Quillmoor
