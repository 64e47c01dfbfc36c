#pragma once

#include "platform/media/audio_output.h"

#include <span>

/// Mixes voices into the sound card, or into memory. One thread at a time uses it, and there is only ever one.
class AudioMixer {
public:
    /// Of what is rendered to memory.
    static constexpr int kSampleRate = 44100;
    /// `Refill` is due this often while anything sounds.
    static constexpr double kRefillSeconds = 0.2;

    /// Both are empty when they cannot be had.
    [[nodiscard]] static std::unique_ptr<AudioMixer> OpenSoundCard();
    [[nodiscard]] static std::unique_ptr<AudioMixer> OpenInMemory();
    ~AudioMixer();

    void Start(VoiceId voice, const Sound& sound);
    void Adjust(VoiceId voice, const VoiceControls& controls);
    void Stop(VoiceId voice);

    /// Decodes ahead and lets go of voices that have ended. Answers whether any still sounds.
    bool Refill();
    /// For the sound card: an idle one costs nothing.
    void SetIdle(bool isIdle);
    /// For memory: the next samples, left and right in turn.
    void Render(std::span<float> samples);

private:
    struct Device;
    class Voice;

    explicit AudioMixer(std::unique_ptr<Device> device);

    std::unique_ptr<Device> m_Device;
    std::map<VoiceId, std::unique_ptr<Voice>> m_Voices;
    bool m_IsIdle = false;
};
