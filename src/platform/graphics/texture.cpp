#include "platform/graphics/texture.h"

#include "base/log.h"

namespace {

/// Filtering premultiplied pixels leaves no dark fringe around a shape. Answers whether all of them are opaque.
bool Premultiply(Image& image) {
    bool isOpaque = true;
    for (Pixel& pixel : image.Pixels()) {
        if (pixel.a == 255)
            continue;
        isOpaque = false;
        const auto scaled = [&](std::uint8_t channel) {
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

Texture::Texture(std::string name, Image image, Access access) : Texture(std::move(name), image.Size()) {
    if (access == Access::Readable)
        m_ReadableCopy = image;
    Write(std::move(image));
}

std::shared_ptr<Texture> Texture::FromPng(std::string name, std::string bytes) {
    const std::optional<ImageSize> size = Image::MeasurePng(bytes);
    if (!size)
        return nullptr;
    auto texture = std::make_shared<Texture>(std::move(name), *size);
    texture->m_Png = std::move(bytes);
    texture->m_AwaitsDecoding = true;
    return texture;
}

std::shared_ptr<Texture> Texture::Load(AssetSource& source, const std::string& path) {
    std::shared_ptr<Texture> texture = FromPng(path, source.Read(path).value_or(""));
    if (!texture)
        Log::Error("The picture {0} is damaged", path);
    return texture;
}

std::optional<Image> Texture::ReadPixels() const {
    return m_Png.empty() ? m_ReadableCopy : Image::DecodePng(m_Png);
}

void Texture::Write(Image image, int x, int y) {
    if (image.IsEmpty() || x < 0 || y < 0 || x + image.Width() > Width() || y + image.Height() > Height())
        return;
    Decode();
    const bool isOpaque = Premultiply(image);
    const bool isWhole = image.Size() == m_Size;
    if (isWhole)
        m_Patches.clear();
    m_IsOpaque = isOpaque && (isWhole || m_IsOpaque);
    m_Patches.push_back({std::move(image), x, y});
}

bool Texture::IsOpaque() {
    Decode();
    return m_IsOpaque;
}

void Texture::Decode() {
    if (!m_AwaitsDecoding)
        return;
    m_AwaitsDecoding = false;
    std::optional<Image> image = Image::DecodePng(m_Png);
    if (!image)
        Log::Error("The picture {0} is damaged", Name());
    Write(image ? std::move(*image) : Image(Width(), Height()));
}
