#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Packer {

/// Pixels of 8-bit red, green, blue and alpha, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(width * height));

    [[nodiscard]] static Bitmap FromPng(std::string_view png);
    /// The kind that the game's `PlainPng` reads quickly. An opaque picture gets no alpha channel.
    [[nodiscard]] std::string ToPng() const;

    [[nodiscard]] std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

} // namespace Packer
