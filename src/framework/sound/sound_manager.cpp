/*
 * Plays clips on audio sources of the scene, which the tag setters find and which have to be set
 * before anything can be heard. A keyed call for music or an effect takes its clip from a cache,
 * filling it through an `Origin` at the first request, and ends in the overload that takes a clip.
 * Both kinds of effect share one cache, while voices are loaded anew for each call. A missing
 * output makes a call do nothing.
 */
#include "framework/sound/sound_manager.h"

#include "base/log.h"
#include "framework/layers/game_manager.h"
#include "framework/util/util_manager.h"
#include "platform/media/audio_clip.h"
#include "platform/media/audio_source.h"

#include <algorithm>

namespace Quillmoor {

namespace {

using Clip = SoundManager::Clip;

/// Where a keyed clip comes from. With no bundle it is built in.
struct Origin {
    // Put before the key as it stands, so a folder needs its closing slash.
    std::string_view root;
    std::string_view bundle;
    // Used for bundles only; a built-in path goes without one.
    std::string_view extension;

    [[nodiscard]] Clip Load(std::string_view key) const {
        ResourceManager& resources = ResourceManager::Instance();
        const std::string path = std::string(root).append(key);
        Clip clip = bundle.empty() ? resources.LoadResource<AudioClip>(path)
                                   : resources.LoadBundle<AudioClip>(bundle, path, extension);
        // The failure is logged, and the null is passed on for the callers to test.
        if (!clip)
            Log::ErrorOnce("There is no sound {0}", path);
        return clip;
    }
};

template <class Cache>
Clip Cached(Cache& cache, std::string_view key, const Origin& origin) {
    const auto [entry, isNew] = cache.try_emplace(std::string(key));
    // Tests for a new entry and not for a null clip, so a sound known to be missing is not
    // searched for again until the cache is cleared.
    if (isNew)
        entry->second = origin.Load(key);
    return entry->second;
}

AudioSource* FindOutput(Enum tag) {
    return UtilManager::Instance().FindObject<AudioSource>(tag);
}

bool IsAudible(const AudioSource* output) {
    return output && output->Volume() != 0;
}

/// Makes the clip the output's own. False when it is not to be heard.
bool Cue(AudioSource* output, const Clip& clip, float volume) {
    // Comes before the volume is changed, so a muted output stays muted even when the call asks
    // for 0.5.
    if (!clip || !IsAudible(output))
        return false;
    // The change lasts: after a call with 0.5, a later call with 1 still plays at 0.5.
    if (volume != 1)
        output->SetVolume(volume);
    output->SetClip(clip);
    return true;
}

/// Calls a member of the output, if there is one.
template <class... Args>
void Tell(AudioSource* output, void (AudioSource::*operation)(Args...), std::type_identity_t<Args>... args) {
    // The argument types are deduced from the member alone, which lets a caller pass a plain
    // `nullptr` as the clip.
    if (output)
        (output->*operation)(std::move(args)...);
}

} // namespace

void SoundManager::Initialization() {
    GameManager::OnApplicationFocusEvent->Subscribe(this,
                                                    Tied([this](bool hasFocus) { OnApplicationFocus(hasFocus); }));
}

// Ends the subscription made by `Initialization`. Unlike `Clear`, it does not stop the outputs.
void SoundManager::DisposeObject() {
    m_DicOfBGM.clear();
    m_DicOfEffect.clear();
    GameManager::OnApplicationFocusEvent->Unsubscribe(this);
    SingletonSceneObject::DisposeObject();
}

// A story effect plays on; `StopStoryEffect` ends it.
void SoundManager::Clear() {
    StopBGM();
    StopEffect();
    StopVoice();
    m_DicOfBGM.clear();
    m_DicOfEffect.clear();
}

void SoundManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        PauseBGM();
    } else if (m_AudioSourceForBGM) {
        // Read before the stop and put back after it, so that the music goes on from the same
        // place and not from its start.
        const float position = m_AudioSourceForBGM->Position();
        m_AudioSourceForBGM->Stop();
        StopEffect();
        m_AudioSourceForBGM->SetPosition(position);
        // Music that `StopBGM` ended has no clip and stays silent. Music that was merely paused
        // starts again here.
        PlayBGM();
    }
}

void SoundManager::SetAudioSourceForBGMTag(Enum tag) {
    m_AudioSourceForBGM = FindOutput(tag);
}

void SoundManager::SetAudioSourceForEffectTag(Enum tag) {
    m_AudioSourceForEffect = FindOutput(tag);
}

void SoundManager::SetAudioSourceForStoryEffectTag(Enum tag) {
    m_AudioSourceForStoryEffect = FindOutput(tag);
}

void SoundManager::SetAudioSourceForVoiceTag(Enum tag) {
    // The first output added under a name is kept, so setting the same tag twice does not add a
    // second entry.
    const auto hasTheName = [&](const auto& voice) { return voice.first == tag.name; };
    if (AudioSource* output = FindOutput(tag); output && std::ranges::none_of(m_DicOfAudioSourceForVoice, hasTheName))
        m_DicOfAudioSourceForVoice.emplace_back(tag.name, output);
}

void SoundManager::PlayBGM(Name bundleName, Name key) {
    // An empty key is dropped here, before it can log an error or leave an entry in the cache.
    if (!key.empty())
        PlayBGM(Cached(m_DicOfBGM, key, Origin{m_BGMRootPath, bundleName, ".ogg"}));
}

void SoundManager::PlayBGM(Name key) {
    PlayBGM(Cached(m_DicOfBGM, key, Origin{m_BGMRootPath}));
}

void SoundManager::PlayBGM(const Clip& clip) {
    if (!clip || !m_AudioSourceForBGM)
        return;
    // Stopping first makes the music begin anew even when the clip is the one already set.
    m_AudioSourceForBGM->Stop();
    m_AudioSourceForBGM->SetClip(clip);
    // Set at each start, which undoes an earlier `SetBGMLoopChange`.
    m_AudioSourceForBGM->SetLoop(true);
    m_AudioSourceForBGM->Play();
}

void SoundManager::CheckPlayBGM(Name key) {
    if (!IsPlayingBGM(key))
        PlayBGM(key);
}

void SoundManager::CheckPlayBGM(Name bundleName, Name name) {
    if (!IsPlayingBGM(name))
        PlayBGM(bundleName, name);
}

// Compares with the name that the clip itself carries, not with its key in the cache. Where the
// two differ, the `CheckPlayBGM` forms start the music over.
bool SoundManager::IsPlayingBGM(std::string_view name) const {
    const AudioSource* output = m_AudioSourceForBGM;
    return output && output->IsPlaying() && output->Clip() && output->Clip()->Name() == name;
}

void SoundManager::PauseBGM() {
    Tell(m_AudioSourceForBGM, &AudioSource::Pause);
}

// The test for a clip keeps an output that `StopBGM` has emptied from being told to play.
void SoundManager::PlayBGM() {
    if (m_AudioSourceForBGM && m_AudioSourceForBGM->Clip())
        ResumeBGM();
}

void SoundManager::ResumeBGM() {
    Tell(m_AudioSourceForBGM, &AudioSource::Play);
}

void SoundManager::StopBGM() {
    if (m_AudioSourceForBGM && m_AudioSourceForBGM->IsPlaying()) {
        m_AudioSourceForBGM->Stop();
        // Taking the clip away is what sets stopped music apart from paused music, which keeps its
        // clip and can go on.
        m_AudioSourceForBGM->SetClip(nullptr);
    }
}

void SoundManager::SetBGMLoopChange() {
    if (m_AudioSourceForBGM)
        m_AudioSourceForBGM->SetLoop(!m_AudioSourceForBGM->Loop());
}

void SoundManager::PlayEffect(Name key, float volume) {
    if (!key.empty() && IsAudible(m_AudioSourceForEffect))
        PlayEffect(Cached(m_DicOfEffect, key, Origin{m_EffectRootPath}), volume);
}

void SoundManager::PlayEffect(Name bundleName, Name key, float volume) {
    if (IsAudible(m_AudioSourceForEffect))
        PlayEffect(BundleEffect(bundleName, key), volume);
}

void SoundManager::PlayEffect(const Clip& clip, float volume) {
    // A one-shot does not cut off the effects still sounding. The clip that `Cue` sets on the
    // output is what `ResumeEffect` looks for.
    if (Cue(m_AudioSourceForEffect, clip, volume))
        m_AudioSourceForEffect->PlayOneShot(clip);
}

// The null for an empty key is turned away later, by `Cue`.
Clip SoundManager::BundleEffect(Name bundleName, Name key) {
    return key.empty() ? nullptr : Cached(m_DicOfEffect, key, Origin{m_EffectRootPath, bundleName, ".wav"});
}

void SoundManager::StopEffect() {
    Tell(m_AudioSourceForEffect, &AudioSource::Stop);
}

// With nothing playing, the clip is removed, so that a later `ResumeEffect` has nothing to go on
// with.
void SoundManager::PauseEffect() {
    if (m_AudioSourceForEffect && m_AudioSourceForEffect->IsPlaying())
        m_AudioSourceForEffect->Pause();
    else
        Tell(m_AudioSourceForEffect, &AudioSource::SetClip, nullptr);
}

void SoundManager::ResumeEffect() {
    if (m_AudioSourceForEffect && m_AudioSourceForEffect->Clip())
        m_AudioSourceForEffect->UnPause();
}

// The cache is the one `PlayEffect` uses: a key already loaded there plays that clip, whatever
// path it came from.
void SoundManager::PlayStoryEffect(Name key, float volume) {
    if (IsAudible(m_AudioSourceForStoryEffect))
        PlayStoryEffect(Cached(m_DicOfEffect, key, Origin{}), volume);
}

void SoundManager::PlayStoryEffect(Name bundleName, Name key, float volume) {
    if (IsAudible(m_AudioSourceForStoryEffect))
        PlayStoryEffect(BundleEffect(bundleName, key), volume);
}

void SoundManager::PlayStoryEffect(const Clip& clip, float volume) {
    // Plays the output's own clip, just set by `Cue`, and so takes the place of the last one.
    if (Cue(m_AudioSourceForStoryEffect, clip, volume))
        m_AudioSourceForStoryEffect->Play();
}

void SoundManager::StopStoryEffect() {
    Tell(m_AudioSourceForStoryEffect, &AudioSource::Stop);
}

float SoundManager::PlayVoice(std::string_view fileName, bool isCanOverlap) {
    return PlayVoice(isCanOverlap, [&] { return Origin{m_VoiceRootPath}.Load(fileName); });
}

float SoundManager::PlayVoice(Name bundleName, std::string_view fileName, std::string_view extension,
                              bool isCanOverlap) {
    return PlayVoice(isCanOverlap, [&] { return Origin{m_VoiceRootPath, bundleName, extension}.Load(fileName); });
}

// Takes a function and not a clip, so that nothing is loaded when there is no output or the chosen
// one is muted.
float SoundManager::PlayVoice(bool isCanOverlap, const std::function<Clip()>& load) {
    if (m_DicOfAudioSourceForVoice.empty())
        return 0;
    // Happens before the load, so the voices now playing are cut off even if the new one turns out
    // to be missing.
    if (!isCanOverlap)
        StopVoice();

    // The fallback when all outputs are busy. Otherwise the last idle one wins: with the first and
    // third of three idle, the third is taken.
    AudioSource* chosen = m_DicOfAudioSourceForVoice.front().second;
    for (const auto& [name, output] : m_DicOfAudioSourceForVoice) {
        if (output && !output->IsPlaying())
            chosen = output;
    }
    // Only the chosen output's volume counts; a muted one is not exchanged for another that could
    // be heard.
    const Clip clip = IsAudible(chosen) ? load() : nullptr;
    if (!clip)
        return 0;
    chosen->PlayOneShot(clip);
    return clip->Length();
}

void SoundManager::StopVoice() {
    for (const auto& [name, output] : m_DicOfAudioSourceForVoice) {
        Tell(output, &AudioSource::Stop);
        Tell(output, &AudioSource::SetClip, nullptr);
    }
}

void SoundManager::PauseVoice() {
    for (const auto& [name, output] : m_DicOfAudioSourceForVoice)
        Tell(output, &AudioSource::Pause);
}

void SoundManager::ResumeVoice() {
    for (const auto& [name, output] : m_DicOfAudioSourceForVoice)
        Tell(output, &AudioSource::UnPause);
}

bool SoundManager::IsPlayVoice() const {
    return std::ranges::any_of(m_DicOfAudioSourceForVoice,
                               [](const auto& voice) { return voice.second && voice.second->IsPlaying(); });
}

void SoundManager::SetBGMVolume(float volume) {
    // Kept even without an output, so `GetBGMVolume` answers the last value set here. An output
    // set later does not receive it.
    m_BGMVolume = volume;
    Tell(m_AudioSourceForBGM, &AudioSource::SetVolume, volume);
}

void SoundManager::SetEffectVolume(float volume) {
    Tell(m_AudioSourceForEffect, &AudioSource::SetVolume, volume);
}

// Asks the output itself, so a volume given to `PlayEffect` shows up here too.
float SoundManager::GetEffectVolume() const {
    return m_AudioSourceForEffect ? m_AudioSourceForEffect->Volume() : 0;
}

void SoundManager::SetStoryEffectVolume(float volume) {
    Tell(m_AudioSourceForStoryEffect, &AudioSource::SetVolume, volume);
}

void SoundManager::SetVoiceVolume(float volume) {
    for (const auto& [name, output] : m_DicOfAudioSourceForVoice)
        Tell(output, &AudioSource::SetVolume, volume);
}

void SoundManager::SetBGMPitch(float pitch) {
    Tell(m_AudioSourceForBGM, &AudioSource::SetPitch, pitch);
}

void SoundManager::SetEffectPitch(float pitch) {
    Tell(m_AudioSourceForEffect, &AudioSource::SetPitch, pitch);
}

void SoundManager::SetStoryEffectPitch(float pitch) {
    Tell(m_AudioSourceForStoryEffect, &AudioSource::SetPitch, pitch);
}

// `name` is matched against the name of the tag under which the output was added.
void SoundManager::SetVoicePitch(float pitch, std::string_view name) {
    for (const auto& [outputName, output] : m_DicOfAudioSourceForVoice) {
        if (name.empty() || name == outputName)
            Tell(output, &AudioSource::SetPitch, pitch);
    }
}

// A pitch of 1 is the normal speed, and the empty name reaches all voice outputs.
void SoundManager::ResetPitch() {
    SetBGMPitch(1);
    SetEffectPitch(1);
    SetStoryEffectPitch(1);
    SetVoicePitch(1, {});
}

} // namespace Quillmoor
