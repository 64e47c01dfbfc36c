/*
 * Keeps its own list of voices, moves their positions on by frame time, and sends matching orders
 * to the audio output under each voice's id. Since nothing comes back from the output, positions
 * and playing state are answered from this list alone. At most one voice is not a one-shot:
 * `ClipVoice` finds it, and a jump in position replaces it with a new voice under a new id.
 * Volume, pitch, pause and focus reach sounding voices through `AdjustVoices`.
 */
#include "platform/media/audio_source.h"

#include "platform/scene/register.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <cmath>

REGISTER_ELEMENT(AudioSource, AudioSource);

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_Clip)
        return;
    StopClipVoice();
    m_Clip = std::move(clip);
    m_StartPosition = 0;
}

void AudioSource::SetLoop(bool loop) {
    // The output has read ahead, perhaps round the loop, so it starts again from here.
    if (std::exchange(m_Loop, loop) != loop)
        SetPosition(Position());
}

void AudioSource::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
    AdjustVoices();
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = std::max(pitch, 0.f);
    AdjustVoices();
}

float AudioSource::Position() const {
    const Voice* voice = ClipVoice();
    return voice ? static_cast<float>(voice->position) : m_StartPosition;
}

void AudioSource::SetPosition(float seconds) {
    // Without a clip the upper limit is 0, so any position becomes 0.
    seconds = std::clamp(seconds, 0.f, m_Clip ? m_Clip->Length() : 0);
    if (const Voice* voice = ClipVoice())
        StartClipVoice(seconds, voice->isPaused);
    else
        m_StartPosition = seconds;
}

void AudioSource::Play() {
    if (const Voice* voice = ClipVoice(); voice && voice->isPaused)
        UnPause();
    else
        StartClipVoice(std::exchange(m_StartPosition, 0), false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip) {
    StartVoice(std::move(clip), {.isOneShot = true});
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::UnPause() {
    SetPaused(false);
}

void AudioSource::Stop() {
    for (const Voice& voice : std::exchange(m_Voices, {}))
        AudioOutput::Current().Stop(voice.id);
}

bool AudioSource::IsPlaying() const {
    // `all_of` is true for an empty list, so no voices means not playing.
    return !std::ranges::all_of(m_Voices, &Voice::isPaused);
}

void AudioSource::Configure(Attributes& attributes) {
    attributes.Read("clip", m_Clip);
    attributes.Read("loop", m_Loop);
    attributes.Read("volume", m_Volume);
}

void AudioSource::Animate(float deltaTime) {
    for (Voice& voice : m_Voices) {
        if (!voice.isPaused)
            voice.position += deltaTime * m_Pitch;
        // Wrapping comes before the removal below, so a loop of 4 seconds at 4.1 goes on at 0.1
        // instead of being dropped.
        if (m_Loop && !voice.isOneShot)
            voice.position = std::fmod(voice.position, voice.length);
    }
    // The output lags a little, and is left to finish these by itself.
    std::erase_if(m_Voices, [](const Voice& voice) { return voice.position >= voice.length; });
}

const AudioSource::Voice* AudioSource::ClipVoice() const {
    const auto found = std::ranges::find(m_Voices, false, &Voice::isOneShot);
    return found != m_Voices.end() ? &*found : nullptr;
}

VoiceControls AudioSource::Controls(bool isPaused) const {
    // Lost focus is mixed in here and not stored in the voice, so a voice that was paused on
    // purpose stays paused when focus returns.
    return {m_Volume, m_Pitch, isPaused || !Scene::Current().HasFocus()};
}

void AudioSource::StartVoice(std::shared_ptr<AudioClip> clip, Voice voice) {
    if (!clip || !IsRunning())
        return;
    AudioOutput& output = AudioOutput::Current();
    voice.id = output.NewVoice();
    // Read before the clip is moved into the order below.
    voice.length = clip->Length();
    m_Voices.push_back(voice);
    output.Start(voice.id, {std::move(clip), voice.position, m_Loop && !voice.isOneShot, Controls(voice.isPaused)});
}

void AudioSource::StartClipVoice(float position, bool isPaused) {
    StopClipVoice();
    StartVoice(m_Clip, {.position = position, .isPaused = isPaused});
}

void AudioSource::StopClipVoice() {
    // The pointer leads into the list, so the id is used before the removal.
    if (const Voice* voice = ClipVoice())
        AudioOutput::Current().Stop(voice->id);
    std::erase_if(m_Voices, [](const Voice& voice) { return !voice.isOneShot; });
}

void AudioSource::SetPaused(bool isPaused) {
    for (Voice& voice : m_Voices)
        voice.isPaused = isPaused;
    AdjustVoices();
}

void AudioSource::AdjustVoices() const {
    for (const Voice& voice : m_Voices)
        AudioOutput::Current().Adjust(voice.id, Controls(voice.isPaused));
}
