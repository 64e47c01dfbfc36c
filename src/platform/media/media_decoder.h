#pragma once

#include <memory>
#include <string_view>

struct AVCodecContext;
struct AVCodecParameters;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;

/// Decodes the sound or the pictures of a file in memory, from start to end. It may move between threads.
class MediaDecoder {
public:
    enum class Kind { Audio, Video };

    /// Empty when the bytes hold no such stream. They must outlive the decoder.
    [[nodiscard]] static std::unique_ptr<MediaDecoder> Open(std::string_view bytes, Kind kind);

    MediaDecoder(const MediaDecoder&) = delete;
    MediaDecoder& operator=(const MediaDecoder&) = delete;
    ~MediaDecoder();

    /// In seconds.
    [[nodiscard]] double Length() const;
    [[nodiscard]] int FrameCount() const;
    [[nodiscard]] const AVCodecParameters& Parameters() const;

    /// Good until the next call. Null at the end, and from damage on.
    [[nodiscard]] const AVFrame* Next();
    /// Goes back to the start, keeping what the decoder has set up. False when it cannot, and it must be opened anew.
    [[nodiscard]] bool Rewind();

private:
    explicit MediaDecoder(std::string_view bytes) : m_Bytes(bytes) {}

    bool OpenContainer();
    bool OpenCodec();
    bool Feed();

    std::string_view m_Bytes;
    std::size_t m_Offset = 0;
    int m_Stream = -1;
    AVIOContext* m_Input = nullptr;
    AVFormatContext* m_Container = nullptr;
    AVCodecContext* m_Codec = nullptr;
    AVPacket* m_Packet = nullptr;
    AVFrame* m_Frame = nullptr;
};
