/*
 * Loads a sound by reading its whole file, with a decoder opened only to learn the length.
 */
#include "platform/media/audio_clip.h"

#include "base/log.h"
#include "platform/media/media_decoder.h"

std::shared_ptr<AudioClip> AudioClip::Load(AssetSource& source, const std::string& path) {
    auto clip = std::make_shared<AudioClip>();
    clip->m_Bytes = source.Read(path).value_or("");
    if (const auto decoder = MediaDecoder::Open(clip->m_Bytes, MediaDecoder::Kind::Audio))
        clip->m_Length = static_cast<float>(decoder->Length());
    // The length is still 0 when no decoder opened.
    if (clip->m_Length > 0)
        return clip;
    Log::Error("{0} holds no sound", path);
    return nullptr;
}
