#pragma once

#include "platform/graphics/image.h"

/// The one kind of PNG that the packer writes: 8-bit colour, not interlaced, each row as it is or as its difference
/// from the row above. This reads it about three times as fast as a decoder for every kind does.
class PlainPng {
public:
    /// `size` is the file's, and has been checked. The bytes must outlive this.
    PlainPng(std::string_view bytes, ImageSize size);

    /// Whether the file has no alpha channel. False for any other kind of file.
    [[nodiscard]] bool IsOpaque() const { return m_Channels == 3; }
    /// The same, told from the chunks before the pixels of a file that starts so. False when it stops before them.
    [[nodiscard]] static bool StartsOpaque(std::string_view start);
    /// Empty for any other kind of file, and for a damaged one.
    [[nodiscard]] std::optional<Image> Decode() const;

private:
    ImageSize m_Size;
    std::size_t m_Channels = 0;
    std::vector<std::string_view> m_DataChunks;
};
