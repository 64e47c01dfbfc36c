/*
 * Decodes a clip frame by frame into interleaved 16-bit stereo at the clip's own sample rate.
 * `Read` asks `NextFrame` for input and lets `Append` convert it onto the end of the result. A
 * start inside the clip is reached by decoding from the beginning and discarding samples.
 */
#include "platform/media/audio_stream.h"

extern "C" {
#include <libavcodec/codec_par.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>

AudioStream::AudioStream(const Sound& sound) : m_Clip(sound.clip), m_IsLooping(sound.isLooping) {
    Rewind();
    m_SampleRate = m_Decoder->Parameters().sample_rate;
    // Rounding before the multiplication keeps left and right paired: 0.5 seconds at 44100 Hz
    // skips 22050 pairs, or 44100 values.
    m_SamplesToSkip = std::lround(sound.from * m_SampleRate) * kChannels;
}

AudioStream::~AudioStream() {
    swr_free(&m_Converter);
}

std::vector<std::int16_t> AudioStream::Read(double seconds) {
    std::vector<std::int16_t> samples;
    while (std::ssize(samples) < std::lround(seconds * m_SampleRate) * kChannels) {
        const AVFrame* frame = NextFrame();
        if (!frame || !Append(*frame, samples))
            break;
        // Skipped samples leave before the length is tested again, so a late start still fills the
        // request.
        const std::ptrdiff_t skipped = std::min(m_SamplesToSkip, std::ssize(samples));
        samples.erase(samples.begin(), samples.begin() + skipped);
        m_SamplesToSkip -= skipped;
    }
    return samples;
}

// Opening anew is exact to the sample, which seeking is not.
void AudioStream::Rewind() {
    m_Decoder = MediaDecoder::Open(m_Clip->Bytes(), MediaDecoder::Kind::Audio);
}

const AVFrame* AudioStream::NextFrame() {
    const AVFrame* frame = m_Decoder->Next();
    if (frame || !m_IsLooping)
        return frame;
    // Tried once per call, so a clip that yields no frame ends the stream instead of looping
    // forever.
    Rewind();
    return m_Decoder->Next();
}

bool AudioStream::Append(const AVFrame& frame, std::vector<std::int16_t>& samples) {
    // Made from the first frame, which tells the format and channel count. Both rates are equal,
    // so the result must have as many samples as the frame.
    if (!m_Converter) {
        AVChannelLayout from, to;
        av_channel_layout_default(&from, frame.ch_layout.nb_channels);
        av_channel_layout_default(&to, kChannels);
        swr_alloc_set_opts2(&m_Converter, &to, AV_SAMPLE_FMT_S16, m_SampleRate, &from,
                            static_cast<AVSampleFormat>(frame.format), m_SampleRate, 0, nullptr);
        if (!m_Converter || swr_init(m_Converter) < 0)
            return false;
    }
    const std::size_t first = samples.size();
    samples.resize(first + static_cast<std::size_t>(frame.nb_samples) * kChannels);
    auto* target = reinterpret_cast<std::uint8_t*>(samples.data() + first);
    return swr_convert(m_Converter, &target, frame.nb_samples, const_cast<const std::uint8_t**>(frame.extended_data),
                       frame.nb_samples) == frame.nb_samples;
}
