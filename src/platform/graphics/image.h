#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

struct ImageSize {
    int width = 0, height = 0;

    bool operator==(const ImageSize&) const = default;
};

/// Pixels in memory: 8-bit RGBA with straight alpha, top row first.
class Image {
public:
    /// The longest side that is decoded. Some pictures come from outside, and a few bytes can claim any size.
    static constexpr int kMaxSide = 4096;

    Image() = default;
    Image(int width, int height, Pixel fill = {});
    /// Pixels beyond the size are dropped.
    Image(ImageSize size, std::vector<Pixel> pixels);

    /// Memory for `count` pixels whose values are arbitrary: that of a recycled picture when it is about the size.
    [[nodiscard]] static std::vector<Pixel> TakeMemory(std::size_t count);
    /// Keeps the memory of a picture that has served, for the next one to be made: touching a screenful of fresh
    /// pages takes longer than decoding into them.
    static void Recycle(Image image);

    /// For pictures from outside. Empty for anything but a whole PNG file that keeps every rule of the format
    /// (`KeepsPngRules`), within the size limit.
    [[nodiscard]] static std::optional<Image> DecodePng(std::string_view bytes);
    /// For our own files, which arrived whole: reads the packer's plain kind the quick way, and checks only what
    /// decoding needs. Empty when that fails, or beyond the size limit.
    [[nodiscard]] static std::optional<Image> DecodeOwnPng(std::string_view bytes);
    /// Reads the header only.
    [[nodiscard]] static std::optional<ImageSize> MeasurePng(std::string_view bytes);
    /// Empty for an image without pixels.
    [[nodiscard]] std::string EncodePng() const;

    int Width() const { return m_Size.width; }
    int Height() const { return m_Size.height; }
    ImageSize Size() const { return m_Size; }
    bool IsEmpty() const { return m_Pixels.empty(); }

    Pixel& At(int x, int y) { return m_Pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return m_Pixels[IndexOf(x, y)]; }
    std::vector<Pixel>& Pixels() { return m_Pixels; }
    const std::vector<Pixel>& Pixels() const { return m_Pixels; }

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * m_Size.width + x; }

    ImageSize m_Size;
    std::vector<Pixel> m_Pixels;
};
