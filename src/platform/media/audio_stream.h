#pragma once

#include "platform/media/audio_output.h"
#include "platform/media/media_decoder.h"

struct SwrContext;

/// The samples of a sound as 16-bit stereo. A loop runs from its last sample straight into its first.
class AudioStream {
public:
    static constexpr int kChannels = 2;

    explicit AudioStream(const Sound& sound);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;
    ~AudioStream();

    [[nodiscard]] int SampleRate() const { return m_SampleRate; }
    /// At least that much, unless the sound ends first. Left and right alternate.
    [[nodiscard]] std::vector<std::int16_t> Read(double seconds);

private:
    void Rewind();
    const AVFrame* NextFrame();
    bool Append(const AVFrame& frame, std::vector<std::int16_t>& samples);

    std::shared_ptr<const AudioClip> m_Clip;
    std::unique_ptr<MediaDecoder> m_Decoder;
    SwrContext* m_Converter = nullptr;
    bool m_IsLooping;
    int m_SampleRate = 0;
    std::ptrdiff_t m_SamplesToSkip = 0;
};
