/*
 * Notes the clips that are started and, once `Record` has opened an in-memory mixer, passes the
 * voice calls on to it and renders its sound as `PassTime` advances. Until then those calls reach
 * no mixer and passing time adds no samples.
 */
#include "support/host/scripted_audio.h"

#include "base/log.h"
#include "platform/media/audio_mixer.h"
#include "platform/media/audio_stream.h"

#include <cmath>

ScriptedAudio::ScriptedAudio() = default;

// Defined here, where `AudioMixer` is a complete type, because the `unique_ptr` member must be
// able to delete it.
ScriptedAudio::~ScriptedAudio() = default;

void ScriptedAudio::Record() {
    if (!m_Mixer && !(m_Mixer = AudioMixer::OpenInMemory()))
        Log::Error("Sound cannot be rendered to memory");
}

void ScriptedAudio::PassTime(double seconds) {
    if (!m_Mixer)
        return;
    constexpr auto kMostAtOnce = static_cast<std::ptrdiff_t>(AudioMixer::kRefillSeconds * AudioMixer::kSampleRate);
    m_RecordedSeconds += seconds;
    // Rounding the running total, not each step, keeps fractions of a sample from adding up.
    const std::ptrdiff_t total = std::lround(m_RecordedSeconds * AudioMixer::kSampleRate);
    while (std::ssize(m_Samples) < total) {
        std::vector<float> stereo(std::min(total - std::ssize(m_Samples), kMostAtOnce) * AudioStream::kChannels);
        m_Mixer->Refill();
        m_Mixer->Render(stereo);
        for (std::size_t i = 0; i < stereo.size(); i += AudioStream::kChannels)
            m_Samples.push_back(stereo[i]);
    }
}

void ScriptedAudio::Start(VoiceId voice, const Sound& sound) {
    // A sound started part-way is mixed but not noted.
    if (sound.from == 0)
        m_Played.push_back(sound.clip->Name());
    if (m_Mixer)
        m_Mixer->Start(voice, sound);
}

void ScriptedAudio::Adjust(VoiceId voice, const VoiceControls& controls) {
    if (m_Mixer)
        m_Mixer->Adjust(voice, controls);
}

void ScriptedAudio::Stop(VoiceId voice) {
    if (m_Mixer)
        m_Mixer->Stop(voice);
}
