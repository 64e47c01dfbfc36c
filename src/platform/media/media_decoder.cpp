/*
 * Reads a container from memory through FFmpeg callbacks and decodes one of its streams. `Open`
 * picks the stream, but the codec is set up only by the first `Next`, so reading length or size
 * costs no codec. `Next` takes frames out of the codec and calls `Feed` for packets whenever it
 * runs short. The callbacks hold a pointer to this object and share `m_Offset` as the read
 * position.
 */
#include "platform/media/media_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <mutex>

namespace {

constexpr int kInputBufferSize = 32 * 1024;
/// Other containers can point at further files and addresses.
constexpr const char* kContainers = "ogg,wav,mp4";

} // namespace

std::unique_ptr<MediaDecoder> MediaDecoder::Open(std::string_view bytes, Kind kind) {
    static std::once_flag hushed;
    std::call_once(hushed, av_log_set_level, AV_LOG_QUIET);

    std::unique_ptr<MediaDecoder> decoder(new MediaDecoder(bytes));
    if (!decoder->OpenContainer())
        return nullptr;
    const AVMediaType type = kind == Kind::Audio ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
    decoder->m_Stream = av_find_best_stream(decoder->m_Container, type, -1, -1, nullptr, 0);
    return decoder->m_Stream >= 0 ? std::move(decoder) : nullptr;
}

MediaDecoder::~MediaDecoder() {
    av_frame_free(&m_Frame);
    av_packet_free(&m_Packet);
    avcodec_free_context(&m_Codec);
    // The container reads through `m_Input`, so it closes first.
    avformat_close_input(&m_Container);
    // Freeing the context leaves its buffer behind. The buffer is taken from the context because
    // FFmpeg may have replaced the one it was given.
    if (m_Input)
        av_freep(&m_Input->buffer);
    avio_context_free(&m_Input);
}

double MediaDecoder::Length() const {
    const AVStream& stream = *m_Container->streams[m_Stream];
    // An unknown duration is negative in FFmpeg and gives 0. Otherwise ticks are scaled: 90000 at
    // 1/45000 second are 2 seconds.
    return stream.duration > 0 ? static_cast<double>(stream.duration) * av_q2d(stream.time_base) : 0;
}

int MediaDecoder::FrameCount() const {
    return static_cast<int>(m_Container->streams[m_Stream]->nb_frames);
}

const AVCodecParameters& MediaDecoder::Parameters() const {
    return *m_Container->streams[m_Stream]->codecpar;
}

const AVFrame* MediaDecoder::Next() {
    if (!m_Codec && !OpenCodec())
        return nullptr;
    int result = avcodec_receive_frame(m_Codec, m_Frame);
    // A codec may need several packets before its first frame, so this feeds until a frame, the
    // end or an error comes.
    while (result == AVERROR(EAGAIN) && Feed())
        result = avcodec_receive_frame(m_Codec, m_Frame);
    return result == 0 ? m_Frame : nullptr;
}

bool MediaDecoder::Rewind() {
    if (av_seek_frame(m_Container, m_Stream, 0, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    // Drops what the codec holds from before the jump, and lets it take packets again after it has
    // been drained at the end.
    if (m_Codec)
        avcodec_flush_buffers(m_Codec);
    return true;
}

bool MediaDecoder::OpenContainer() {
    const auto read = [](void* opaque, std::uint8_t* buffer, int size) {
        auto& self = *static_cast<MediaDecoder*>(opaque);
        // `copy` shortens the count to what is left, and throws if the offset lies past the end,
        // which the check in `seek` prevents.
        const std::size_t count = self.m_Bytes.copy(reinterpret_cast<char*>(buffer), size, self.m_Offset);
        self.m_Offset += count;
        return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
    };
    const auto seek = [](void* opaque, std::int64_t offset, int whence) -> std::int64_t {
        auto& self = *static_cast<MediaDecoder*>(opaque);
        // A question for the total size, which must not move the offset.
        if (whence == AVSEEK_SIZE)
            return std::ssize(self.m_Bytes);
        if (whence != SEEK_SET || offset < 0 || offset > std::ssize(self.m_Bytes))
            return AVERROR(EINVAL);
        self.m_Offset = offset;
        return offset;
    };
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kInputBufferSize));
    m_Input = avio_alloc_context(buffer, kInputBufferSize, 0, this, read, nullptr, seek);
    m_Container = avformat_alloc_context();
    m_Container->pb = m_Input;
    m_Container->format_whitelist = av_strdup(kContainers);
    // On failure FFmpeg frees the container and nulls the pointer, so the destructor has only the
    // input left to free.
    return avformat_open_input(&m_Container, nullptr, nullptr, nullptr) == 0;
}

bool MediaDecoder::OpenCodec() {
    m_Packet = av_packet_alloc();
    m_Frame = av_frame_alloc();
    m_Codec = avcodec_alloc_context3(avcodec_find_decoder(Parameters().codec_id));
    m_Codec->pkt_timebase = m_Container->streams[m_Stream]->time_base;
    return avcodec_parameters_to_context(m_Codec, &Parameters()) >= 0 && avcodec_open2(m_Codec, nullptr, nullptr) == 0;
}

bool MediaDecoder::Feed() {
    // A null packet at the end makes the codec hand out the frames it still holds back.
    if (av_read_frame(m_Container, m_Packet) < 0)
        return avcodec_send_packet(m_Codec, nullptr) == 0;
    // A packet of another stream is passed over but counts as fed, so that `Next` asks for one
    // more.
    const bool isFed = m_Packet->stream_index != m_Stream || avcodec_send_packet(m_Codec, m_Packet) == 0;
    av_packet_unref(m_Packet);
    return isFed;
}
