#pragma once

#include "base/vectors.h"
#include "platform/graphics/image.h"
#include "platform/io/assets.h"

#include <functional>
#include <memory>

/// A named picture that can be drawn. Its pixels go to the graphics driver when it is drawn, and it keeps none.
class Texture : public Asset, public std::enable_shared_from_this<Texture> {
public:
    static constexpr std::string_view kExtensions = ".png";
    [[nodiscard]] static std::shared_ptr<Texture> Load(AssetSource& source, const std::string& path);

    /// Makes the pixels, on any thread and as often as they are needed. Empty when it cannot.
    using Painter = std::function<std::optional<Image>()>;

    Texture(std::string name, Image image);
    /// A texture that `Write` will fill: a video surface, a page of glyphs.
    Texture(std::string name, ImageSize size);

    /// Painted only when it is drawn, and again after `TextureStock` has let its pixels go.
    [[nodiscard]] static std::shared_ptr<Texture> FromPainter(std::string name, ImageSize size, Painter paint);
    /// For our own files, of which only the header is checked now; null when that is bad.
    /// Pictures from outside are decoded whole, through `Image::DecodePng`.
    [[nodiscard]] static std::shared_ptr<Texture> FromPng(std::string name, std::string bytes);

    int Width() const { return m_Size.width; }
    int Height() const { return m_Size.height; }
    Vec2 Size() const { return Vec2(m_Size.width, m_Size.height); }
    /// The whole picture, as the source rectangle of a quad.
    Rect Bounds() const { return {{0, 0}, Size()}; }

    /// Empty for a texture that was written rather than painted.
    [[nodiscard]] std::optional<Image> ReadPixels() const;

    /// Replaces what is drawn from (x, y) on, counted from the top left. The widget that shows the texture must still
    /// be marked as changed.
    void Write(Image image, int x = 0, int y = 0);

    /// Whether it is known that nothing shows through: from its file's header, or once it has had its pixels.
    [[nodiscard]] bool IsOpaque() const { return m_IsOpaque; }

private:
    friend class Renderer;

    /// Measures the picture from the start of its file, and keeps `paint`, which makes it from the whole.
    [[nodiscard]] static std::shared_ptr<Texture> FromPng(std::string name, std::string_view start, Painter paint);
    friend class TextureStock;

    /// Premultiplied pixels on their way to the driver.
    struct Patch {
        Image image;
        int x, y;
    };

    /// What the painter made, premultiplied, on its way to the texture.
    struct Painting {
        std::optional<Image> image;
        bool isOpaque = false;
    };

    /// On any thread: it reads nothing of the texture's but the painter.
    [[nodiscard]] Painting Paint() const;
    /// On the thread that draws.
    void Hang(Painting painting);
    /// Lets go of the pixels, if they can be painted again.
    void Release();

    ImageSize m_Size;
    Painter m_Paint;
    std::vector<Patch> m_Patches;
    std::shared_ptr<void> m_DriverTexture;
    bool m_AwaitsPainting = false;
    bool m_IsOpaque = false;
};
