#include "platform/graphics/image.h"

#include "platform/graphics/plain_png.h"
#include "platform/graphics/png_rules.h"

#include <spng.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

constexpr std::size_t kMaxChunkBytes = 16 << 20;

std::mutex s_SpareMutex;
std::vector<Pixel> s_Spare;

Context OpenPng(std::string_view bytes) {
    Context context(spng_ctx_new(0), spng_ctx_free);
    spng_set_crc_action(context.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR);
    spng_set_image_limits(context.get(), Image::kMaxSide, Image::kMaxSide);
    spng_set_chunk_limits(context.get(), kMaxChunkBytes, kMaxChunkBytes);
    spng_set_png_buffer(context.get(), bytes.data(), bytes.size());
    return context;
}

/// Gives the whole pages past the pixels' end back to the system. The memory stays the vector's, and the pages come
/// back, fresh, if it grows into them.
void ReleaseUnusedPages(std::vector<Pixel>& pixels) {
    static const auto kPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<std::uintptr_t>(pixels.data() + pixels.size()) + kPage - 1) & ~(kPage - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(pixels.data() + pixels.capacity()) & ~(kPage - 1);
    if (first < end)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

std::optional<ImageSize> ReadSize(const Context& context) {
    spng_ihdr header{};
    if (spng_get_ihdr(context.get(), &header) != 0)
        return std::nullopt;
    return ImageSize{static_cast<int>(header.width), static_cast<int>(header.height)};
}

} // namespace

Image::Image(int width, int height, Pixel fill)
    : m_Size{width, height}, m_Pixels(static_cast<std::size_t>(width) * height, fill) {}

Image::Image(ImageSize size, std::vector<Pixel> pixels) : m_Size(size), m_Pixels(std::move(pixels)) {
    m_Pixels.resize(static_cast<std::size_t>(size.width) * size.height);
    // A decoder may have used the memory past the picture's end as scratch space.
    ReleaseUnusedPages(m_Pixels);
}

std::vector<Pixel> Image::TakeMemory(std::size_t count) {
    std::vector<Pixel> pixels;
    if (const std::lock_guard lock(s_SpareMutex); count <= s_Spare.capacity() && count >= s_Spare.capacity() / 4)
        pixels.swap(s_Spare);
    pixels.resize(count);
    // A smaller picture keeps only as much of the spare block as it needs, so that one large picture does not hold
    // its memory for the rest of the run.
    ReleaseUnusedPages(pixels);
    return pixels;
}

void Image::Recycle(Image image) {
    const std::lock_guard lock(s_SpareMutex);
    if (image.m_Pixels.capacity() > s_Spare.capacity())
        s_Spare.swap(image.m_Pixels);
}

std::optional<ImageSize> Image::MeasurePng(std::string_view bytes) {
    return ReadSize(OpenPng(bytes));
}

std::optional<Image> Image::DecodePng(std::string_view bytes) {
    // The size is checked first, so that no claim of a huge picture is inflated.
    return MeasurePng(bytes) && KeepsPngRules(bytes) ? DecodeOwnPng(bytes) : std::nullopt;
}

std::optional<Image> Image::DecodeOwnPng(std::string_view bytes) {
    const Context context = OpenPng(bytes);
    const std::optional<ImageSize> size = ReadSize(context);
    if (!size)
        return std::nullopt;
    if (std::optional<Image> image = PlainPng(bytes, *size).Decode())
        return image;

    Image image(size->width, size->height);
    if (spng_decode_image(context.get(), image.m_Pixels.data(), image.m_Pixels.size() * sizeof(Pixel), SPNG_FMT_RGBA8,
                          SPNG_DECODE_TRNS) != 0)
        return std::nullopt;
    return image;
}

std::string Image::EncodePng() const {
    const Context context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{.width = static_cast<std::uint32_t>(Width()),
                     .height = static_cast<std::uint32_t>(Height()),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, 2);
    if (spng_set_ihdr(context.get(), &header) != 0 ||
        spng_encode_image(context.get(), m_Pixels.data(), m_Pixels.size() * sizeof(Pixel), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE) != 0)
        return {};

    std::size_t size = 0;
    int error = 0;
    const std::unique_ptr<void, decltype(&std::free)> bytes(spng_get_png_buffer(context.get(), &size, &error),
                                                            std::free);
    return bytes ? std::string(static_cast<const char*>(bytes.get()), size) : std::string();
}
