/*
 * Reads a film's length, size and frame count with a decoder that lives only during loading, and
 * keeps the bytes for later decoders.
 */
#include "platform/media/video_clip.h"

#include "base/log.h"
#include "platform/media/media_decoder.h"

extern "C" {
#include <libavcodec/codec_par.h>
}

#include <algorithm>

std::shared_ptr<VideoClip> VideoClip::Load(AssetSource& source, const std::string& path) {
    auto clip = std::make_shared<VideoClip>();
    clip->m_Bytes = source.Read(path).value_or("");
    if (const auto decoder = MediaDecoder::Open(clip->m_Bytes, MediaDecoder::Kind::Video)) {
        clip->m_Length = decoder->Length();
        clip->m_Size = {decoder->Parameters().width, decoder->Parameters().height};
        clip->m_FrameCount = decoder->FrameCount();
    }
    const auto [shortSide, longSide] = std::minmax(clip->m_Size.width, clip->m_Size.height);
    // The length stays 0 when no decoder opened, so this covers that case too. `FrameAt` relies on
    // it, as it divides by the length.
    if (clip->m_Length > 0 && clip->m_FrameCount > 0 && shortSide > 0 && longSide <= Image::kMaxSide)
        return clip;
    Log::Error("{0} holds no video", path);
    return nullptr;
}

int VideoClip::FrameAt(double seconds) const {
    // With 250 frames in 10 seconds, 3.5 seconds gives 87.5, so frame 87; 10 seconds gives 250,
    // which is held to 249.
    return std::min(static_cast<int>(seconds / m_Length * m_FrameCount), m_FrameCount - 1);
}
