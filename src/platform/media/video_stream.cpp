/*
 * Decodes one picture at a time in an asynchronous task and writes it to the texture on the
 * caller's side. `Show` collects the ordered picture, orders the one likely to follow, and then
 * writes. Since `Order` lets no two tasks overlap, the decoder, converter and count need no lock.
 */
#include "platform/media/video_stream.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <chrono>
#include <cstring>

VideoStream::VideoStream(std::shared_ptr<const VideoClip> clip)
    : m_Clip(std::move(clip)), m_Texture(m_Clip->Name(), m_Clip->Size()), m_Converted(av_frame_alloc()) {}

VideoStream::~VideoStream() {
    // Letting go of the future waits for its task, which uses the members freed below.
    m_Ordered = {};
    av_frame_free(&m_Converted);
    sws_freeContext(m_Converter);
}

Texture* VideoStream::Show(int frame, bool loops) {
    if (frame == m_ShownFrame)
        return &m_Texture;
    if (frame != m_OrderedFrame)
        Order(frame);
    Image picture = m_Ordered.get();
    // `get` has emptied the future, and -1 keeps `IsReady` from asking it.
    m_OrderedFrame = -1;
    if (picture.IsEmpty())
        return nullptr;
    // Going back to the start takes as long as a few pictures, and a clip that ends may well be closed soon.
    if (frame + 1 < m_Clip->FrameCount())
        Order(frame + 1);
    else if (loops)
        Order(0);
    m_Texture.Write(std::move(picture));
    m_ShownFrame = frame;
    return &m_Texture;
}

bool VideoStream::IsReady(int frame) {
    const auto isDecoded = [this] { return m_Ordered.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    if (frame == m_ShownFrame)
        return true;
    // A new order would block until the running one ends, so the answer is no for now.
    if (m_OrderedFrame >= 0 && !isDecoded())
        return false;
    if (frame != m_OrderedFrame)
        Order(frame);
    return isDecoded();
}

void VideoStream::Order(int frame) {
    m_Ordered = {}; // Waits for the order before.
    // The new task starts before the assignment releases the old future, so without the line above
    // two tasks could share the decoder.
    m_Ordered = std::async(std::launch::async, &VideoStream::Decode, this, frame);
    m_OrderedFrame = frame;
}

Image VideoStream::Decode(int frame) {
    // Going back, as a clip that loops does, keeps the decoder: setting one up again takes as long as a few pictures.
    if (frame < m_DecodedCount) {
        // The count is also the index of the next frame to come: after frame 5 it is 6, so 6 goes
        // on and 5 goes back.
        m_DecodedCount = 0;
        if (!m_Decoder->Rewind())
            m_Decoder.reset();
    }
    if (!m_Decoder)
        m_Decoder = MediaDecoder::Open(m_Clip->Bytes(), MediaDecoder::Kind::Video);
    if (!m_Decoder)
        return {};
    while (const AVFrame* picture = m_Decoder->Next()) {
        // Frames on the way are decoded and dropped: with a count of 6, an order for 8 passes over
        // 6 and 7 and leaves 9.
        if (m_DecodedCount++ == frame)
            return Convert(*picture);
    }
    return {};
}

Image VideoStream::Convert(const AVFrame& picture) {
    const auto [width, height] = m_Clip->Size();
    // Reuses the converter while sizes and format stay the same, and otherwise replaces it.
    m_Converter =
        sws_getCachedContext(m_Converter, picture.width, picture.height, static_cast<AVPixelFormat>(picture.format),
                             width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_Converter || sws_scale_frame(m_Converter, m_Converted, &picture) < 0)
        return {};
    Image image({width, height}, Image::TakeMemory(static_cast<std::size_t>(width) * height));
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.At(0, y), m_Converted->data[0] + y * m_Converted->linesize[0], width * sizeof(Pixel));
    return image;
}
