#pragma once

#include "platform/graphics/image.h"
#include "platform/io/assets.h"

/// A silent film with a steady frame rate, kept as the bytes of its file.
class VideoClip : public Asset {
public:
    static constexpr std::string_view kExtensions = ".mp4";
    [[nodiscard]] static std::shared_ptr<VideoClip> Load(AssetSource& source, const std::string& path);

    /// In seconds.
    [[nodiscard]] double Length() const { return m_Length; }
    [[nodiscard]] ImageSize Size() const { return m_Size; }
    [[nodiscard]] int FrameCount() const { return m_FrameCount; }
    /// The frame that shows at that time. Past the end it is the last.
    [[nodiscard]] int FrameAt(double seconds) const;
    [[nodiscard]] std::string_view Bytes() const { return m_Bytes; }

private:
    std::string m_Bytes;
    double m_Length = 0;
    ImageSize m_Size;
    int m_FrameCount = 0;
};
