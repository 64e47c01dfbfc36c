#pragma once

#include "base/ambient.h"
#include "platform/media/audio_clip.h"

#include <cstdint>

/// Names one playing of a clip.
using VoiceId = std::uint64_t;

/// What can change while a clip plays.
struct VoiceControls {
    float volume = 1;
    float pitch = 1;
    bool isPaused = false;
};

struct Sound {
    std::shared_ptr<const AudioClip> clip;
    /// In seconds from the clip's start.
    double from = 0;
    bool isLooping = false;
    VoiceControls controls;
};

/// Where audio sources send their sound: `DesktopAudio`, or a test's stand-in. It is made before the host. It never
/// answers, so the game runs the same with and without a sound card.
class AudioOutput : public Ambient<AudioOutput> {
public:
    virtual ~AudioOutput() = default;

    [[nodiscard]] VoiceId NewVoice() { return ++m_LastVoice; }
    /// The voice goes away by itself when its sound has ended; orders for it are ignored from then on.
    virtual void Start(VoiceId voice, const Sound& sound) = 0;
    virtual void Adjust(VoiceId voice, const VoiceControls& controls) = 0;
    virtual void Stop(VoiceId voice) = 0;

private:
    VoiceId m_LastVoice = 0;
};
