#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// PNG files put together chunk by chunk, so that a test can break one rule of the format at a time. Each chunk gets
/// its right checksum; a test that wants a wrong one flips a byte of it.
namespace CraftedPng {

constexpr std::uint8_t kGrey = 0, kRgb = 2, kPalette = 3, kRgba = 6;

/// Length, type, data and checksum.
[[nodiscard]] std::string Chunk(std::string_view type, std::string_view data);
/// The data of an IHDR chunk, at 8 bits a sample and not interlaced.
[[nodiscard]] std::string Header(int width, int height, std::uint8_t colourType);
/// A zlib stream of stored blocks, with its checksum.
[[nodiscard]] std::string Zlib(std::string_view raw);
/// `rows` rows of `rowBytes` bytes each, every one led by filter 0 and filled with its own number.
[[nodiscard]] std::string Rows(int rows, int rowBytes);
/// The signature, then the chunks.
[[nodiscard]] std::string File(const std::vector<std::string>& chunks);

/// Whole files of 4 by 3 pixels: grey, which only a decoder for every kind reads, and RGB, of the packer's plain kind.
[[nodiscard]] std::string Grey();
[[nodiscard]] std::string Rgb();

struct Broken {
    /// Fit for a file name.
    std::string name;
    std::string file;
};
/// Files that each break one rule of the format and are otherwise like `Grey` or `Rgb`.
[[nodiscard]] std::vector<Broken> RuleBreakers();
/// Whole files like `Grey` or `Rgb` that bytes follow after their end, which are no part of them: a page, chunks,
/// another end, and part of a chunk.
[[nodiscard]] std::vector<Broken> Trailed();

} // namespace CraftedPng
