#include "platform/media/video_stream.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace {

/// The converter writes whole blocks of pixels, which may reach past the end of the last row.
constexpr std::size_t kSparePixels = 64;

} // namespace

VideoStream::VideoStream(std::shared_ptr<const VideoClip> clip)
    : m_Clip(std::move(clip)), m_Texture(m_Clip->Name(), m_Clip->Size()) {}

VideoStream::~VideoStream() {
    m_Ordered = {};
    sws_freeContext(m_Converter);
}

Texture* VideoStream::Show(int frame) {
    if (frame == m_ShownFrame)
        return &m_Texture;
    if (frame != m_OrderedFrame)
        Order(frame);
    Image picture = m_Ordered.get();
    m_OrderedFrame = -1;
    if (picture.IsEmpty())
        return nullptr;
    Order((frame + 1) % m_Clip->FrameCount());
    m_Texture.Write(std::move(picture));
    m_ShownFrame = frame;
    return &m_Texture;
}

void VideoStream::Order(int frame) {
    m_Ordered = {}; // Waits for the order before.
    m_Ordered = std::async(std::launch::async, &VideoStream::Decode, this, frame);
    m_OrderedFrame = frame;
}

Image VideoStream::Decode(int frame) {
    if (!m_Decoder || frame < m_DecodedCount) {
        m_Decoder = MediaDecoder::Open(m_Clip->Bytes(), MediaDecoder::Kind::Video);
        m_DecodedCount = 0;
    }
    while (const AVFrame* picture = m_Decoder->Next()) {
        if (m_DecodedCount++ == frame)
            return Convert(*picture);
    }
    return {};
}

Image VideoStream::Convert(const AVFrame& picture) {
    const auto [width, height] = m_Clip->Size();
    m_Converter =
        sws_getCachedContext(m_Converter, picture.width, picture.height, static_cast<AVPixelFormat>(picture.format),
                             width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_Converter)
        return {};
    Image image(width, height);
    image.Pixels().reserve(image.Pixels().size() + kSparePixels);
    std::uint8_t* const planes[AV_NUM_DATA_POINTERS] = {&image.Pixels().front().r};
    const int strides[AV_NUM_DATA_POINTERS] = {width * static_cast<int>(sizeof(Pixel))};
    sws_scale(m_Converter, picture.data, picture.linesize, 0, picture.height, planes, strides);
    return image;
}
