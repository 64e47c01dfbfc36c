/*
 * Turns the script's directions into calls on the sound manager, for music or story sound
 * depending on `m_Output`. A fade runs as a routine on the owner, and `m_Fade` keeps hold of it so
 * that a later direction can cut it short.
 */
#include "story/episode/story_audio.h"

#include "data/data_manager.h"
#include "framework/sound/sound_manager.h"
#include "story_engine/effects/vn_effects.h"

using namespace Quillmoor;

namespace {

constexpr std::string_view kFadeOutMark = "1";
constexpr float kFadeSeconds = 2;

} // namespace

void StoryAudio::Direct(std::string_view name) {
    if (name.empty())
        return;
    // Cuts a running fade first, so that the new clip starts at the player's full volume.
    if (m_Fade.IsRunning())
        Stop();
    if (name == kFadeOutMark)
        m_Fade = m_Owner.StartRoutine(FadeOut());
    else
        Play(name);
}

void StoryAudio::Stop() {
    m_Fade.Stop();
    if (m_Output == Output::Music)
        SoundManager::Instance().StopBGM();
    else
        SoundManager::Instance().StopStoryEffect();
    SetVolume(1);
}

Routine StoryAudio::FadeOut() {
    // Halfway through, `progress` 0.5 leaves half of the player's setting: 0.8 becomes 0.4.
    co_await VNEffects::Phase(kFadeSeconds, [&](float progress) { SetVolume(1 - progress); });
    Stop();
}

void StoryAudio::Play(std::string_view name) const {
    if (m_Output == Output::Music)
        SoundManager::Instance().PlayBGM(kBUNDLE::BGM, name);
    else
        SoundManager::Instance().PlayStoryEffect(kBUNDLE::SFX, name);
}

void StoryAudio::SetVolume(float share) const {
    const SettingData& settings = DataManager::Instance().SettingData();
    if (m_Output == Output::Music)
        SoundManager::Instance().SetBGMVolume(settings.BGM_VOLUMN * share);
    else
        SoundManager::Instance().SetStoryEffectVolume(settings.SFX_VOLUMN * share);
}
