/*
 * Builds PNG files in memory without a compressor or an image library, so that a test controls the
 * exact bytes. Rows makes the unpacked pixels, Zlib wraps them in a stream, Chunk adds length and
 * checksum, and File puts the signature in front. The broken files come from the same parts, with
 * one of them altered, left out, repeated or moved.
 */
#include "support/host/crafted_png.h"

#include <array>

namespace CraftedPng {

namespace {

std::string BigEndian(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

/// Bit by bit, so that it shares nothing with the code under test.
std::uint32_t Crc(std::string_view bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xedb88320 ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

// Reducing both sums at each byte keeps them below 65521, so neither overflows however long the
// input is, and b fits the upper 16 bits of the result.
std::uint32_t Adler(std::string_view bytes) {
    std::uint32_t a = 1, b = 0;
    for (const unsigned char byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

} // namespace

// The length counts the data alone, while the checksum covers type and data. An empty IEND chunk
// is thus 4 + 4 + 0 + 4 = 12 bytes.
std::string Chunk(std::string_view type, std::string_view data) {
    std::string body = std::string(type) + std::string(data);
    return BigEndian(static_cast<std::uint32_t>(data.size())) + body + BigEndian(Crc(body));
}

std::string Header(int width, int height, std::uint8_t colourType) {
    return BigEndian(width) + BigEndian(height) + std::string{8, static_cast<char>(colourType), 0, 0, 0};
}

std::string Zlib(std::string_view raw) {
    constexpr std::size_t kBlock = 65535;
    // Taken before the loop, which eats `raw` up.
    const std::uint32_t adler = Adler(raw);
    std::string stream = "\x78\x01";
    // The body runs at least once, so that empty input still gets its final block. 65536 bytes
    // make two blocks, of 65535 and 1.
    do {
        const std::string_view block = raw.substr(0, kBlock);
        raw.remove_prefix(block.size());
        const auto size = static_cast<std::uint16_t>(block.size());
        // `raw` has already lost this block, so it is empty exactly at the last one, which carries
        // the final flag. The size follows low byte first, then its complement: 15 gives 0f 00 f0
        // ff.
        const std::array<char, 5> head{raw.empty() ? '\1' : '\0', static_cast<char>(size), static_cast<char>(size >> 8),
                                       static_cast<char>(~size), static_cast<char>(~size >> 8)};
        stream.append(head.data(), head.size()).append(block);
    } while (!raw.empty());
    return stream + BigEndian(adler);
}

// Three rows are filled with 0, 40 and 80, so rows that get swapped or lost show in the pixels.
std::string Rows(int rows, int rowBytes) {
    std::string raw;
    for (int row = 0; row < rows; ++row)
        raw += '\0' + std::string(rowBytes, static_cast<char>(row * 40));
    return raw;
}

std::string File(const std::vector<std::string>& chunks) {
    std::string file = "\x89PNG\r\n\x1a\n";
    for (const std::string& chunk : chunks)
        file += chunk;
    return file;
}

namespace {

constexpr int kWidth = 4, kHeight = 3;

std::string Flipped(std::string bytes, std::size_t at) {
    bytes.at(at) ^= 1;
    return bytes;
}

std::string LastByteFlipped(std::string bytes) {
    // Computed before the call, because the move into the argument could otherwise empty `bytes`
    // first.
    const std::size_t last = bytes.size() - 1;
    return Flipped(std::move(bytes), last);
}

const std::string kEnd = Chunk("IEND", "");
// The explicit length of 12 keeps the zero byte between keyword and text, at which a plain literal
// would end.
const std::string kText = Chunk("tEXt", std::string("Title\0Notice", 12));

} // namespace

std::string Grey() {
    return File({Chunk("IHDR", Header(kWidth, kHeight, kGrey)), Chunk("IDAT", Zlib(Rows(kHeight, kWidth))), kEnd});
}

std::string Rgb() {
    return File({Chunk("IHDR", Header(kWidth, kHeight, kRgb)), Chunk("IDAT", Zlib(Rows(kHeight, 3 * kWidth))), kEnd});
}

std::vector<Broken> RuleBreakers() {
    const std::string grey = Chunk("IHDR", Header(kWidth, kHeight, kGrey));
    const std::string rgb = Chunk("IHDR", Header(kWidth, kHeight, kRgb));
    const std::string greyRows = Zlib(Rows(kHeight, kWidth)), rgbRows = Zlib(Rows(kHeight, 3 * kWidth));
    const std::string greyData = Chunk("IDAT", greyRows), rgbData = Chunk("IDAT", rgbRows);
    // Flipped before Chunk computes its checksum, so the chunk itself is right and only the
    // stream's own checksum is wrong.
    const std::string wrongAdler = Flipped(greyRows, greyRows.size() - 1);
    return {
        {"header-checksum", File({LastByteFlipped(rgb), rgbData, kEnd})},
        {"second-header", File({rgb, Chunk("IHDR", Header(kWidth, kHeight, kRgba)),
                                Chunk("IDAT", Zlib(Rows(kHeight, 4 * kWidth))), kEnd})},
        {"header-after-data", File({rgb, rgbData, rgb, kEnd})},
        {"palette-of-7-bytes", File({rgb, Chunk("PLTE", std::string(7, '\x10')), rgbData, kEnd})},
        {"data-checksum", File({grey, LastByteFlipped(greyData), kEnd})},
        {"no-end", File({grey, greyData})},
        {"extra-row", File({grey, Chunk("IDAT", Zlib(Rows(kHeight + 1, kWidth))), kEnd})},
        {"missing-row", File({grey, Chunk("IDAT", Zlib(Rows(kHeight - 1, kWidth))), kEnd})},
        {"text-checksum", File({grey, LastByteFlipped(kText), greyData, kEnd})},
        {"unknown-critical-chunk", File({grey, Chunk("QMAP", "x"), greyData, kEnd})},
        {"data-apart",
         File({grey, Chunk("IDAT", greyRows.substr(0, 9)), kText, Chunk("IDAT", greyRows.substr(9)), kEnd})},
        {"bytes-after-stream", File({grey, Chunk("IDAT", greyRows + "xx"), kEnd})},
        {"stream-checksum", File({grey, Chunk("IDAT", wrongAdler), kEnd})},
        {"palette-in-grey", File({grey, Chunk("PLTE", std::string(6, '\x10')), greyData, kEnd})},
        {"transparency-after-data", File({grey, greyData, Chunk("tRNS", std::string(2, '\0')), kEnd})},
        {"no-palette", File({Chunk("IHDR", Header(kWidth, kHeight, kPalette)), greyData, kEnd})},
    };
}

// The cut chunk keeps 10 bytes: its length, its type and two bytes of data, although the length
// announces 26.
std::vector<Broken> Trailed() {
    return {{"page-after-end", Rgb() + "<html>"},
            {"chunk-after-end", Grey() + kText},
            {"end-after-end", Rgb() + kEnd},
            {"data-after-end", Rgb() + Chunk("IDAT", Zlib(Rows(kHeight, 3 * kWidth)))},
            {"part-of-a-chunk-after-end", Grey() + Chunk("IDAT", Zlib(Rows(kHeight, kWidth))).substr(0, 10)}};
}

} // namespace CraftedPng
