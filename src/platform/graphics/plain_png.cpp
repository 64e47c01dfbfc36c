/*
 * Decodes 8-bit RGB and RGBA files whose rows use no filter or the one that refers to the row
 * above, and declines others, so that the caller can turn to a general decoder. The constructor
 * walks the chunks and notes the channel count and views of the compressed data; `Decode` then
 * inflates it all at once and rebuilds the rows from top to bottom. `m_Channels` stays 0 until the
 * walk has reached `IEND` in a supported file, and `Decode` takes 0 as a refusal.
 */
#include "platform/graphics/plain_png.h"

#include <libdeflate.h>

#include <cstring>
#include <memory>
#include <span>

namespace {

using namespace std::string_view_literals;

constexpr std::size_t kSignatureSize = 8;
/// A chunk has its length and its type before its data, and a checksum after.
constexpr std::size_t kFieldSize = 4;
/// The header from its bit depth on.
constexpr std::string_view kRgbFormat = "\x08\x02\0\0\0"sv, kRgbaFormat = "\x08\x06\0\0\0"sv;
constexpr std::uint8_t kFilterNone = 0, kFilterUp = 2;

std::size_t BigEndian(std::string_view bytes) {
    std::size_t number = 0;
    for (const unsigned char byte : bytes)
        number = number << 8 | byte;
    return number;
}

/// The stream's own checksum covers what the chunks' would.
bool Inflate(const std::vector<std::string_view>& chunks, std::span<std::uint8_t> target) {
    std::size_t size = 0;
    for (const std::string_view chunk : chunks)
        size += chunk.size();
    std::string stream;
    stream.reserve(size);
    for (const std::string_view chunk : chunks)
        stream += chunk;
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // With no place given for the actual size, libdeflate succeeds only if the output fills
    // `target` exactly.
    return libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), target.data(), target.size(),
                                      nullptr) == LIBDEFLATE_SUCCESS;
}

// Adds modulo 256, as the filter asks: 250 and a difference of 10 give 4.
void AddRow(std::span<std::uint8_t> row, const std::uint8_t* difference) {
    for (std::uint8_t& byte : row)
        byte += *difference++;
}

/// Reads one byte past the row.
void CopyRgb(const std::uint8_t* row, std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        // Four bytes are copied for three; the fourth, which is the next pixel's red, is
        // overwritten at once.
        std::memcpy(static_cast<void*>(&pixel), row, sizeof pixel);
        pixel.a = 255;
        row += 3;
    }
}

} // namespace

PlainPng::PlainPng(std::string_view bytes, ImageSize size) : m_Size(size) {
    std::size_t channels = 0;
    for (std::size_t at = kSignatureSize; at + 3 * kFieldSize <= bytes.size();) {
        const std::string_view type = bytes.substr(at + kFieldSize, kFieldSize);
        // `substr` cuts off a length that runs past the end. The step below then leaves the loop,
        // and `IEND` is never seen.
        const std::string_view data = bytes.substr(at + 2 * kFieldSize, BigEndian(bytes.substr(at, kFieldSize)));
        // A `tRNS` chunk makes one colour of an RGB picture transparent, which the quick way does
        // not handle, so it clears the count.
        if (type == "IHDR")
            channels = data.ends_with(kRgbFormat) ? 3 : data.ends_with(kRgbaFormat) ? 4 : 0;
        else if (type == "tRNS")
            channels = 0;
        else if (type == "IDAT")
            m_DataChunks.push_back(data);
        else if (type == "IEND")
            m_Channels = channels;
        at += 3 * kFieldSize + data.size();
    }
}

bool PlainPng::StartsOpaque(std::string_view start) {
    bool isRgb = false;
    for (std::size_t at = kSignatureSize; at + 3 * kFieldSize <= start.size();) {
        const std::string_view type = start.substr(at + kFieldSize, kFieldSize);
        const std::string_view data = start.substr(at + 2 * kFieldSize, BigEndian(start.substr(at, kFieldSize)));
        if (type == "IHDR")
            isRgb = data.ends_with(kRgbFormat);
        else if (type == "tRNS")
            return false;
        else if (type == "IDAT")
            return isRgb;
        at += 3 * kFieldSize + data.size();
    }
    return false;
}

std::optional<Image> PlainPng::Decode() const {
    if (m_Channels == 0)
        return std::nullopt;
    const std::size_t width = m_Size.width, height = m_Size.height, rowSize = width * m_Channels;

    // The rows, each led by its filter, are inflated into the end of the picture's own memory, and stay ahead of the
    // pixels that are made from them.
    std::vector<Pixel> pixels = Image::TakeMemory(width * height + height / sizeof(Pixel) + 1);
    const std::span memory(reinterpret_cast<std::uint8_t*>(pixels.data()), pixels.size() * sizeof(Pixel));
    // An RGBA picture of 100 by 10 has 1003 pixels of memory, 4012 bytes, and its rows take 10
    // times 401, so they start at byte 2. Pixel row 0 then ends at byte 400, before filtered row 1
    // at byte 403.
    const std::span rows = memory.last((1 + rowSize) * height);
    if (!Inflate(m_DataChunks, rows))
        return std::nullopt;

    // Holds the finished row above while the next is made. It starts as zeros, which is what the
    // first row's difference is taken from, and the extra byte is for `CopyRgb`.
    std::vector<std::uint8_t> row(rowSize + 1);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* const filter = &rows[y * (1 + rowSize)];
        if (*filter == kFilterUp)
            AddRow(std::span(row).first(rowSize), filter + 1);
        else if (*filter == kFilterNone)
            std::memcpy(row.data(), filter + 1, rowSize);
        else
            return std::nullopt;
        if (IsOpaque())
            CopyRgb(row.data(), std::span(pixels).subspan(y * width, width));
        else
            std::memcpy(&memory[y * rowSize], row.data(), rowSize);
    }
    return Image(m_Size, std::move(pixels));
}
