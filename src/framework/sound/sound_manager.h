#pragma once

#include "framework/objects/name.h"
#include "framework/objects/singleton.h"

#include <map>

class AudioClip;
class AudioSource;

namespace Quillmoor {

/// Plays looping music, overlapping interface effects and one story effect at a time, on three outputs in the scene.
/// A form with a bundle name loads from that bundle, the others from the built-in resources. Clips are cached by their
/// bare key, missing ones too, so the first load of a key decides what it plays.
class SoundManager final : public SingletonSceneObject<SoundManager> {
public:
    using Clip = std::shared_ptr<AudioClip>;

    /// Makes the music pause while the game has no focus.
    void Initialization();
    void DisposeObject() override;
    /// Stops music, effects and voices, and forgets all clips.
    void Clear();

    void SetAudioSourceForBGMTag(Enum tag);
    void SetAudioSourceForEffectTag(Enum tag);
    void SetAudioSourceForStoryEffectTag(Enum tag);
    void SetAudioSourceForVoiceTag(Enum tag);
    void SetBGMRootPath(std::string path) { m_BGMRootPath = std::move(path); }
    void SetEffectRootPath(std::string path) { m_EffectRootPath = std::move(path); }
    void SetVoiceRootPath(std::string path) { m_VoiceRootPath = std::move(path); }

    /// From the start, looping.
    void PlayBGM(Name bundleName, Name key);
    void PlayBGM(Name key);
    void PlayBGM(const Clip& clip);
    /// The same, unless that music is playing already.
    void CheckPlayBGM(Name key);
    void CheckPlayBGM(Name bundleName, Name name);
    void PauseBGM();
    /// Both go on after a pause.
    void PlayBGM();
    void ResumeBGM();
    /// Paused music is left as it is.
    void StopBGM();
    void SetBGMLoopChange();

    /// A muted output plays nothing and loads nothing. A `volume` other than 1 becomes the output's volume.
    void PlayEffect(Name key, float volume = 1);
    void PlayEffect(Name bundleName, Name key, float volume = 1);
    void PlayEffect(const Clip& clip, float volume = 1);
    void StopEffect();
    void PauseEffect();
    void ResumeEffect();

    /// As `PlayEffect`, but each replaces the last. A built-in key is a whole path.
    void PlayStoryEffect(Name key, float volume = 1);
    void PlayStoryEffect(Name bundleName, Name key, float volume = 1);
    void PlayStoryEffect(const Clip& clip, float volume = 1);
    void StopStoryEffect();

    /// Answers the clip's length in seconds, or 0 when nothing plays.
    float PlayVoice(std::string_view fileName, bool isCanOverlap);
    float PlayVoice(Name bundleName, std::string_view fileName, std::string_view extension, bool isCanOverlap);
    void StopVoice();
    void PauseVoice();
    void ResumeVoice();
    [[nodiscard]] bool IsPlayVoice() const;

    void SetBGMVolume(float volume);
    [[nodiscard]] float GetBGMVolume() const { return m_BGMVolume; }
    void SetEffectVolume(float volume);
    [[nodiscard]] float GetEffectVolume() const;
    void SetStoryEffectVolume(float volume);
    void SetVoiceVolume(float volume);

    void SetBGMPitch(float pitch);
    void SetEffectPitch(float pitch);
    void SetStoryEffectPitch(float pitch);
    /// Of every voice output when `name` is empty.
    void SetVoicePitch(float pitch, std::string_view name);
    void ResetPitch();

private:
    using ClipCache = std::map<std::string, Clip, std::less<>>;

    [[nodiscard]] bool IsPlayingBGM(std::string_view name) const;
    [[nodiscard]] Clip BundleEffect(Name bundleName, Name key);
    float PlayVoice(bool isCanOverlap, const std::function<Clip()>& load);
    void OnApplicationFocus(bool hasFocus);

    ClipCache m_DicOfBGM;
    ClipCache m_DicOfEffect;
    Ref<AudioSource> m_AudioSourceForBGM;
    Ref<AudioSource> m_AudioSourceForEffect;
    Ref<AudioSource> m_AudioSourceForStoryEffect;
    /// In the order in which they were added.
    std::vector<std::pair<std::string, Ref<AudioSource>>> m_DicOfAudioSourceForVoice;
    std::string m_BGMRootPath, m_EffectRootPath, m_VoiceRootPath;
    float m_BGMVolume = 0;
};

} // namespace Quillmoor
