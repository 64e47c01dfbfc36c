/*
 * Converts between PNG files and bitmaps in memory by means of libspng. Reading always yields four
 * channels, whatever the file holds, while writing picks three or four by looking at the pixels.
 * Any error of the library becomes a `Failure`, and the context is freed on that way out too.
 */
#include "packer/convert/bitmap.h"

#include "packer/fault.h"

#include <spng.h>

#include <memory>
#include <span>

namespace Packer {
namespace {

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

void Check(int error) {
    if (error != 0)
        throw Failure("PNG: {0}", spng_strerror(error));
}

// Leaves `rgba` as it was unless every fourth byte is 255; then the bytes 1 2 3 255 become 1 2 3.
bool DropAlphaIfOpaque(std::string& rgba) {
    std::string rgb;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        if (rgba[i + 3] != '\xff')
            return false;
        rgb.append(rgba, i, 3);
    }
    rgba = std::move(rgb);
    return true;
}

} // namespace

Bitmap Bitmap::FromPng(std::string_view png) {
    const Context context(spng_ctx_new(0), spng_ctx_free);
    spng_ihdr header{};
    Check(spng_set_png_buffer(context.get(), png.data(), png.size()));
    // The header comes first, as its size decides how large the buffer for the decoded pixels must
    // be.
    Check(spng_get_ihdr(context.get(), &header));
    Bitmap bitmap{static_cast<int>(header.width), static_cast<int>(header.height)};
    const std::span pixels(bitmap.pixels);
    // `SPNG_DECODE_TRNS` turns a transparency chunk into alpha; without it such pixels would come
    // out opaque.
    Check(spng_decode_image(context.get(), pixels.data(), pixels.size_bytes(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
    return bitmap;
}

std::string Bitmap::ToPng() const {
    std::string samples(reinterpret_cast<const char*>(pixels.data()), std::span(pixels).size_bytes());
    const bool isOpaque = DropAlphaIfOpaque(samples);
    const Context context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{.width = static_cast<std::uint32_t>(width),
                     .height = static_cast<std::uint32_t>(height),
                     .bit_depth = 8,
                     .color_type = static_cast<std::uint8_t>(isOpaque ? SPNG_COLOR_TYPE_TRUECOLOR
                                                                      : SPNG_COLOR_TYPE_TRUECOLOR_ALPHA)};
    std::string png;
    // Called as encoded bytes become ready, and 0 means success. `png` must therefore live until
    // the encoding is done.
    const auto append = [](spng_ctx*, void* text, void* bytes, std::size_t size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), size);
        return 0;
    };
    Check(spng_set_png_stream(context.get(), append, &png));
    Check(spng_set_option(context.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP));
    Check(spng_set_ihdr(context.get(), &header));
    // `SPNG_FMT_PNG` says that the samples already have the header's layout, so the colour type
    // above must match what `DropAlphaIfOpaque` left.
    Check(spng_encode_image(context.get(), samples.data(), samples.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));
    return png;
}

} // namespace Packer
