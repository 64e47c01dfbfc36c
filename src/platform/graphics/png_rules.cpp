/*
 * Decides whether some bytes are a PNG file that keeps the format's rules, without keeping any
 * pixels. `KeepsPngRules` walks the chunks, checks their bounds, checksums and order, and gathers
 * views of the compressed data. `Header` works out how many bytes that data must inflate to, and
 * `HoldsExactly` inflates it to compare. The inflating comes last, so a file whose structure is
 * broken costs no decompression. What the ancillary chunks contain is not interpreted.
 */
#include "platform/graphics/png_rules.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr std::size_t kFieldSize = 4;
constexpr std::uint32_t kLongestChunk = 0x7fffffff;

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // Looks at four bytes at most, so a caller can pass all the rest of the file.
    for (const unsigned char byte : bytes.substr(0, kFieldSize))
        number = number << 8 | byte;
    return number;
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// An upper-case first letter marks a chunk that a decoder must understand.
bool IsCritical(std::string_view type) {
    return type[0] >= 'A' && type[0] <= 'Z';
}

// The numbers are those of the header's own byte, which is compared with them directly.
enum ColourType : std::uint8_t { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

struct Header {
    std::uint32_t width = 0, height = 0;
    std::uint8_t depth = 0, colourType = 0;
    bool isInterlaced = false;

    [[nodiscard]] std::uint64_t BitsPerPixel() const {
        // A palette pixel is one index, so it counts as one channel, like grey.
        const std::uint64_t channels = colourType == kRgb         ? 3
                                       : colourType == kRgba      ? 4
                                       : colourType == kGreyAlpha ? 2
                                                                  : 1;
        return channels * depth;
    }

    /// The size of the rows of a picture `width` pixels wide and `height` high, each led by its filter.
    [[nodiscard]] std::uint64_t RowBytes(std::uint64_t w, std::uint64_t h) const {
        // Each row is rounded up to whole bytes: 5 pixels of 1 bit take 1 + (5 + 7) / 8 = 2 bytes.
        // An empty pass has no rows, and so no filter bytes either.
        return w == 0 || h == 0 ? 0 : h * (1 + (w * BitsPerPixel() + 7) / 8);
    }

    /// What the zlib stream must hold: the rows of the picture, or of its seven passes.
    [[nodiscard]] std::uint64_t FilteredBytes() const {
        if (!isInterlaced)
            return RowBytes(width, height);
        // The first pixel of a pass, and the steps from there to its next ones.
        struct Pass {
            std::uint64_t x, y, dx, dy;
        };
        constexpr std::array<Pass, 7> kPasses{
            {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
        std::uint64_t total = 0;
        for (const Pass& pass : kPasses) {
            // Counts the columns, rounded up: a width of 5 gives the second pass (5 - 4 + 8 - 1) /
            // 8 = 1. The comparison keeps the unsigned subtraction from wrapping when the picture
            // ends before the pass begins.
            const std::uint64_t w = width > pass.x ? (width - pass.x + pass.dx - 1) / pass.dx : 0;
            const std::uint64_t h = height > pass.y ? (height - pass.y + pass.dy - 1) / pass.dy : 0;
            total += RowBytes(w, h);
        }
        return total;
    }
};

std::optional<Header> ReadHeader(std::string_view data) {
    constexpr std::size_t kHeaderSize = 13;
    // The fixed indexes below rely on this.
    if (data.size() != kHeaderSize)
        return std::nullopt;
    const Header header{.width = BigEndian(data),
                        .height = BigEndian(data.substr(kFieldSize)),
                        .depth = static_cast<std::uint8_t>(data[8]),
                        .colourType = static_cast<std::uint8_t>(data[9]),
                        .isInterlaced = data[12] == 1};
    // Compression and filter method 0 are the only ones there are; interlacing is none or Adam7.
    if (header.width == 0 || header.height == 0 || header.width > kLongestChunk || header.height > kLongestChunk ||
        data[10] != 0 || data[11] != 0 || static_cast<std::uint8_t>(data[12]) > 1)
        return std::nullopt;
    const auto depths = [&](std::initializer_list<int> allowed) {
        return std::ranges::find(allowed, header.depth) != allowed.end();
    };
    switch (header.colourType) {
    case kGrey: return depths({1, 2, 4, 8, 16}) ? std::optional(header) : std::nullopt;
    case kPalette: return depths({1, 2, 4, 8}) ? std::optional(header) : std::nullopt;
    case kRgb:
    case kGreyAlpha:
    case kRgba: return depths({8, 16}) ? std::optional(header) : std::nullopt;
    default: return std::nullopt;
    }
}

/// Where an ancillary chunk of the format's own must stand: before the palette, after it, or at least before the
/// pixels. Others may stand anywhere between the header and the end.
enum class Place { Anywhere, BeforePalette, AfterPalette, BeforeData };

Place PlaceOf(std::string_view type) {
    constexpr std::array kBeforePalette{"cHRM"sv, "gAMA"sv, "iCCP"sv, "sBIT"sv, "sRGB"sv};
    constexpr std::array kAfterPalette{"bKGD"sv, "hIST"sv, "tRNS"sv};
    constexpr std::array kBeforeData{"pHYs"sv, "sPLT"sv};
    const auto isIn = [&](const auto& list) { return std::ranges::find(list, type) != list.end(); };
    return isIn(kBeforePalette)  ? Place::BeforePalette
           : isIn(kAfterPalette) ? Place::AfterPalette
           : isIn(kBeforeData)   ? Place::BeforeData
                                 : Place::Anywhere;
}

/// Inflates the stream into a small scratch buffer, counting: it must end exactly where its bytes and `expected`
/// rows end. zlib checks the stream's own checksum.
bool HoldsExactly(const std::vector<std::string_view>& pieces, std::uint64_t expected) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    std::array<Bytef, 1 << 16> scratch{};
    std::uint64_t produced = 0;
    int result = Z_OK;
    for (std::size_t i = 0; i < pieces.size() && result == Z_OK; ++i) {
        // Const only in name: zlib never writes through its input.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pieces[i].data()));
        stream.avail_in = static_cast<uInt>(pieces[i].size());
        // A full buffer may mean that more output is waiting, even with no input left. The limit
        // stops a small stream that inflates to a huge size: at most one buffer beyond `expected`
        // is produced.
        while (result == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0) && produced <= expected) {
            stream.next_out = scratch.data();
            stream.avail_out = scratch.size();
            result = inflate(&stream, Z_NO_FLUSH);
            produced += scratch.size() - stream.avail_out;
            // No progress for want of input is no error; the next piece goes on from here.
            if (result == Z_BUF_ERROR && stream.avail_in == 0)
                result = Z_OK;
        }
        const auto hasBytes = [](std::string_view piece) { return !piece.empty(); };
        // Nothing may follow the end of the stream, in this piece or a later one, except empty
        // pieces.
        if (result == Z_STREAM_END &&
            (stream.avail_in > 0 || std::any_of(pieces.begin() + i + 1, pieces.end(), hasBytes)))
            result = Z_DATA_ERROR;
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END && produced == expected;
}

} // namespace

bool KeepsPngRules(std::string_view bytes) {
    if (!bytes.starts_with(kSignature))
        return false;
    std::optional<Header> header;
    std::size_t palettes = 0;
    bool isDataDone = false, isEnded = false, hasAfterPalette = false;
    std::vector<std::string_view> data;
    for (std::size_t at = kSignature.size(); at < bytes.size() && !isEnded;) {
        // The smallest chunk is 12 bytes: length, type and checksum. Passing this also keeps the
        // subtraction below from wrapping.
        if (bytes.size() - at < 3 * kFieldSize)
            return false;
        const std::uint32_t length = BigEndian(bytes.substr(at));
        const std::string_view type = bytes.substr(at + kFieldSize, kFieldSize);
        if (length > kLongestChunk || bytes.size() - at - 3 * kFieldSize < length ||
            !std::ranges::all_of(type, IsLetter))
            return false;
        const std::string_view body = bytes.substr(at + 2 * kFieldSize, length);
        // The checksum covers the type and the data, but not the length.
        const std::string_view typeAndBody = bytes.substr(at + kFieldSize, kFieldSize + length);
        if (libdeflate_crc32(0, typeAndBody.data(), typeAndBody.size()) !=
            BigEndian(bytes.substr(at + 2 * kFieldSize + length)))
            return false;
        at += 3 * kFieldSize + length;

        // The first chunk must be `IHDR`. A second one gets past this and is refused below, as a
        // critical chunk that no branch takes.
        if (!header) {
            header = type == "IHDR" ? ReadHeader(body) : std::nullopt;
            if (!header)
                return false;
            continue;
        }
        // The pixel chunks must follow one another directly, so once another chunk has come
        // between, a further `IDAT` is refused.
        if (!data.empty() && type != "IDAT")
            isDataDone = true;
        if (type == "IDAT") {
            if (isDataDone || (header->colourType == kPalette && palettes == 0))
                return false;
            data.push_back(body);
        } else if (type == "PLTE") {
            const std::size_t entries = length / 3;
            const bool isAllowed = header->colourType != kGrey && header->colourType != kGreyAlpha;
            // An index of 4 bits reaches 16 entries. In an RGB or RGBA picture the palette is only
            // a suggestion, with up to 256.
            const std::size_t most = header->colourType == kPalette ? std::size_t{1} << header->depth : 256;
            if (++palettes > 1 || !data.empty() || hasAfterPalette || !isAllowed || length % 3 != 0 || entries == 0 ||
                entries > most)
                return false;
        } else if (type == "IEND") {
            if (length != 0 || data.empty())
                return false;
            isEnded = true;
        } else if (IsCritical(type)) {
            return false;
        } else if (const Place place = PlaceOf(type); place != Place::Anywhere) {
            // Remembered rather than refused, because an RGB picture may have `tRNS` with no
            // palette at all; only a palette that comes later breaks the order.
            hasAfterPalette = hasAfterPalette || place == Place::AfterPalette;
            if (!data.empty() || (place == Place::BeforePalette && palettes > 0))
                return false;
        }
    }
    // `isEnded` also implies that there is a header, so it must be tested first.
    return isEnded && HoldsExactly(data, header->FilteredBytes());
}
