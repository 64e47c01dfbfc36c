#pragma once

#include "base/vectors.h"
#include "platform/graphics/image.h"
#include "platform/io/assets.h"

#include <memory>

/// A named picture that can be drawn. It is decoded and sent to the graphics driver when it is first drawn, and keeps
/// no decoded pixels after that.
class Texture : public Asset {
public:
    static constexpr std::string_view kExtensions = ".png";
    [[nodiscard]] static std::shared_ptr<Texture> Load(AssetSource& source, const std::string& path);

    /// A readable texture keeps a copy of its pixels.
    enum class Access { DrawOnly, Readable };

    Texture(std::string name, Image image, Access access = Access::DrawOnly);
    /// A texture that `Write` will fill: a video surface, a page of glyphs.
    Texture(std::string name, ImageSize size);

    /// For our own files, of which only the header is checked now; null when that is bad. Always readable.
    /// Pictures from outside go through `Image::DecodePng`.
    [[nodiscard]] static std::shared_ptr<Texture> FromPng(std::string name, std::string bytes);

    int Width() const { return m_Size.width; }
    int Height() const { return m_Size.height; }
    Vec2 Size() const { return Vec2(m_Size.width, m_Size.height); }
    /// The whole picture, as the source rectangle of a quad.
    Rect Bounds() const { return {{0, 0}, Size()}; }

    /// Empty for a texture that is not readable.
    [[nodiscard]] std::optional<Image> ReadPixels() const;

    /// Replaces what is drawn from (x, y) on, counted from the top left. The widget that shows the texture must still
    /// be marked as changed.
    void Write(Image image, int x = 0, int y = 0);

    /// Whether nothing shows through. Decodes the picture.
    [[nodiscard]] bool IsOpaque();

private:
    friend class Renderer;

    /// Premultiplied pixels on their way to the driver.
    struct Patch {
        Image image;
        int x, y;
    };

    void Decode();

    ImageSize m_Size;
    std::string m_Png;
    std::optional<Image> m_ReadableCopy;
    std::vector<Patch> m_Patches;
    std::shared_ptr<void> m_DriverTexture;
    bool m_AwaitsDecoding = false;
    bool m_IsOpaque = false;
};
