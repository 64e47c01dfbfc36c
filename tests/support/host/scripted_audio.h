#pragma once

#include "platform/media/audio_output.h"

class AudioMixer;

/// The audio output of a test. It notes which clips are played, and decodes nothing until it is asked to record.
class ScriptedAudio final : public AudioOutput {
public:
    ScriptedAudio();
    ~ScriptedAudio() override;

    /// The names of the clips played from their start, oldest first.
    [[nodiscard]] const std::vector<std::string>& Played() const { return m_Played; }
    /// The same, and forgets them.
    std::vector<std::string> TakePlayed() { return std::exchange(m_Played, {}); }

    /// What is started from now on is really mixed, in step with the frames.
    void Record();
    /// The left channel so far, at `AudioMixer::kSampleRate`.
    [[nodiscard]] const std::vector<float>& Samples() const { return m_Samples; }

    void PassTime(double seconds);

    void Start(VoiceId voice, const Sound& sound) override;
    void Adjust(VoiceId voice, const VoiceControls& controls) override;
    void Stop(VoiceId voice) override;

private:
    std::vector<std::string> m_Played;
    std::unique_ptr<AudioMixer> m_Mixer;
    std::vector<float> m_Samples;
    double m_RecordedSeconds = 0;
};
