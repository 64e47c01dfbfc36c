#pragma once

#include "platform/io/assets.h"

/// A sound, kept as the bytes of its file. It is decoded piece by piece while it plays.
class AudioClip : public Asset {
public:
    static constexpr std::string_view kExtensions = ".ogg .wav";
    [[nodiscard]] static std::shared_ptr<AudioClip> Load(AssetSource& source, const std::string& path);

    /// In seconds.
    [[nodiscard]] float Length() const { return m_Length; }
    [[nodiscard]] std::string_view Bytes() const { return m_Bytes; }

private:
    std::string m_Bytes;
    float m_Length = 0;
};
