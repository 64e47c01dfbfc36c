/*
 * Builds URL text: `PercentEncode` escapes byte by byte, and `FileUrl` uses it on an absolute
 * path, keeping the slashes.
 */
#include "platform/io/url.h"

namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

} // namespace

std::string PercentEncode(std::string_view text, std::string_view keep) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain `char` may be negative and would index outside the digits. Byte 195 gives 195 /
        // 16 = 12 and 195 % 16 = 3, so "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(c) || keep.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
    return encoded;
}

std::string FileUrl(const std::filesystem::path& path) {
    std::error_code ignored;
    return "file://" + PercentEncode(std::filesystem::absolute(path, ignored).string(), "/");
}
