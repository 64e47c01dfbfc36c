/*
 * Queues premultiplied pixels for the driver, from either a painter or `Write`. A painted texture
 * starts out awaiting its pixels: `Paint` makes them without changing the texture, `Hang` queues
 * them, and `Release` drops them and sets it waiting again. Writing ends that cycle, because the
 * painter could not reproduce what was written.
 */
#include "platform/graphics/texture.h"

#include "base/log.h"
#include "platform/graphics/plain_png.h"

#include <bit>

namespace {

/// Enough of one of our files to reach its pixels.
constexpr std::size_t kStartBytes = 4096;

/// Filtering premultiplied pixels leaves no dark fringe around a shape. Answers whether all of them are opaque.
bool Premultiply(Image& image) {
    bool isOpaque = true;
    for (Pixel& pixel : image.Pixels()) {
        if (pixel.a == 255)
            continue;
        isOpaque = false;
        if (std::bit_cast<std::uint32_t>(pixel) == 0)
            continue;
        const auto scaled = [&](std::uint8_t channel) {
            // Adding 255 before the shift keeps a full channel equal to its alpha: 255 at alpha
            // 128 gives 32895 >> 8 = 128. No channel ends up above its alpha.
            return static_cast<std::uint8_t>((channel * pixel.a + 255) >> 8);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return isOpaque;
}

} // namespace

Texture::Texture(std::string name, ImageSize size) : m_Size(size) {
    SetName(std::move(name));
}

Texture::Texture(std::string name, Image image) : Texture(std::move(name), image.Size()) {
    Write(std::move(image));
}

std::shared_ptr<Texture> Texture::FromPainter(std::string name, ImageSize size, Painter paint) {
    auto texture = std::make_shared<Texture>(std::move(name), size);
    texture->m_Paint = std::move(paint);
    texture->m_AwaitsPainting = true;
    return texture;
}

std::shared_ptr<Texture> Texture::FromPng(std::string name, std::string bytes) {
    const std::string_view png = bytes;
    return FromPng(std::move(name), png, [bytes = std::move(bytes)] { return Image::DecodeOwnPng(bytes); });
}

std::shared_ptr<Texture> Texture::FromPng(std::string name, std::string_view start, Painter paint) {
    const std::optional<ImageSize> size = Image::MeasurePng(start);
    if (!size)
        return nullptr;
    auto texture = FromPainter(std::move(name), *size, std::move(paint));
    // The header's answer makes `IsOpaque` useful before the first painting.
    texture->m_IsOpaque = PlainPng::StartsOpaque(start);
    return texture;
}

std::shared_ptr<Texture> Texture::Load(AssetSource& source, const std::string& path) {
    // The file is read again whenever the picture is painted, so that no copy of it is held meanwhile.
    const auto paint = [read = source.ReaderOf(path)] {
        const std::optional<std::string> bytes = read();
        return bytes ? Image::DecodeOwnPng(*bytes) : std::nullopt;
    };
    std::shared_ptr<Texture> texture = FromPng(path, source.ReadStart(path, kStartBytes).value_or(""), paint);
    if (!texture)
        Log::Error("The picture {0} is damaged", path);
    return texture;
}

std::optional<Image> Texture::ReadPixels() const {
    // Runs the painter anew and leaves the texture as it was. The pixels come as the painter made
    // them, not premultiplied.
    return m_Paint ? m_Paint() : std::nullopt;
}

void Texture::Write(Image image, int x, int y) {
    // A patch that reaches over an edge is dropped whole, not clipped.
    if (image.IsEmpty() || x < 0 || y < 0 || x + image.Width() > Width() || y + image.Height() > Height())
        return;
    // The painter's picture must be queued first, or a partial patch would have nothing beneath
    // it. This has to precede the reset of `m_Paint`, which `Paint` calls.
    if (m_AwaitsPainting)
        Hang(Paint());
    // Without a painter `Release` does nothing, so written pixels are not thrown away.
    m_Paint = nullptr;
    const bool isOpaque = Premultiply(image);
    // Given the bounds check above, an equal size also means that x and y are 0.
    const bool isWhole = image.Size() == m_Size;
    if (isWhole)
        m_Patches.clear();
    // A whole picture decides opacity alone. A partial one can only take it away: an opaque patch
    // on a translucent texture leaves it translucent.
    m_IsOpaque = isOpaque && (isWhole || m_IsOpaque);
    m_Patches.push_back({std::move(image), x, y});
}

Texture::Painting Texture::Paint() const {
    // Needs a painter, as calling an empty `std::function` throws.
    Painting painting{m_Paint()};
    // A file that has changed since it was measured is damage too.
    if (painting.image && painting.image->Size() != m_Size)
        painting.image.reset();
    if (painting.image)
        painting.isOpaque = Premultiply(*painting.image);
    return painting;
}

void Texture::Hang(Painting painting) {
    m_AwaitsPainting = false;
    // A failed painting still yields an image of the measured size, so the texture stops waiting
    // and is not tried again until it is released.
    if (!painting.image) {
        Log::ErrorOnce("The picture {0} is damaged", Name());
        painting.image.emplace(Width(), Height());
    }
    // What the header promised stands, even if the painting failed.
    m_IsOpaque = m_IsOpaque || painting.isOpaque;
    m_Patches.push_back({std::move(*painting.image), 0, 0});
}

void Texture::Release() {
    if (!m_Paint)
        return;
    m_Patches.clear();
    m_DriverTexture.reset();
    m_AwaitsPainting = true;
}
