#pragma once

#include "platform/media/audio_output.h"
#include "platform/scene/component.h"

/// Plays one clip at a time, and any number of one-shots over it. Its position follows the frame clock. It waits
/// while the game has no focus, and stops when it is switched off.
class AudioSource final : public Component {
public:
    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    /// Another clip stops the one that plays. One-shots go on.
    void SetClip(std::shared_ptr<AudioClip> clip);
    [[nodiscard]] bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);
    /// From 0 to 1. Volume and pitch also apply to what is already sounding.
    [[nodiscard]] float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    /// The speed: 2 is an octave up.
    [[nodiscard]] float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    /// Seconds into the clip. Set while stopped, it is where the next `Play` starts.
    [[nodiscard]] float Position() const;
    void SetPosition(float seconds);

    /// Continues a paused clip, and otherwise plays the clip from its start.
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip);
    /// These three apply to the one-shots too.
    void Pause();
    void UnPause();
    void Stop();
    /// Whether the clip or a one-shot is sounding. False while paused.
    [[nodiscard]] bool IsPlaying() const;

    void Configure(Attributes& attributes) override;

private:
    struct Voice {
        VoiceId id = 0;
        double position = 0, length = 0;
        bool isOneShot = false;
        bool isPaused = false;
    };

    void Animate(float deltaTime) override;
    /// It only follows what the output plays.
    [[nodiscard]] bool IsAnimating() const override { return false; }
    void OnDisable() override { Stop(); }
    void OnFocus(bool /*hasFocus*/) override { AdjustVoices(); }

    [[nodiscard]] const Voice* ClipVoice() const;
    [[nodiscard]] VoiceControls Controls(bool isPaused) const;
    void StartVoice(std::shared_ptr<AudioClip> clip, Voice voice);
    void StartClipVoice(float position, bool isPaused);
    void StopClipVoice();
    void SetPaused(bool isPaused);
    void AdjustVoices() const;

    std::shared_ptr<AudioClip> m_Clip;
    std::vector<Voice> m_Voices;
    float m_Volume = 1;
    float m_Pitch = 1;
    float m_StartPosition = 0;
    bool m_Loop = false;
};
