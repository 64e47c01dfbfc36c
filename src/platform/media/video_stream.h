#pragma once

#include "platform/graphics/texture.h"
#include "platform/media/media_decoder.h"
#include "platform/media/video_clip.h"

#include <future>

struct SwsContext;

/// Puts a clip's pictures on a texture. Another thread decodes the picture after the one that was last asked for, so
/// asking in order seldom waits.
class VideoStream {
public:
    explicit VideoStream(std::shared_ptr<const VideoClip> clip);
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;
    ~VideoStream();

    /// The texture, with exactly that frame on it. Null when the clip is damaged. The picture after it is decoded
    /// meanwhile, and after the last the first if the clip loops.
    [[nodiscard]] Texture* Show(int frame, bool loops);
    /// Whether `Show` would return at once. Asks for the frame, unless another is still being decoded.
    [[nodiscard]] bool IsReady(int frame);
    [[nodiscard]] bool HasShown() const { return m_ShownFrame >= 0; }

private:
    void Order(int frame);
    /// On the other thread. Empty for damage.
    Image Decode(int frame);
    Image Convert(const AVFrame& picture);

    std::shared_ptr<const VideoClip> m_Clip;
    Texture m_Texture;
    int m_ShownFrame = -1;
    int m_OrderedFrame = -1;
    std::future<Image> m_Ordered;

    // These belong to the other thread while a picture is on order.
    std::unique_ptr<MediaDecoder> m_Decoder;
    SwsContext* m_Converter = nullptr;
    /// Its rows are padded. Without that the converter leaves out the last few columns.
    AVFrame* m_Converted;
    int m_DecodedCount = 0;
};
