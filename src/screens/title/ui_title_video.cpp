/*
 * Drives the video player as a chain of events: PrepareNextClip loads a clip, OnPrepared leads to
 * Play, and OnEnd leads back to PrepareNextClip. An empty clip list plays nothing, and loop mode
 * does without the chain, the shuffle and the fades.
 */
#include "screens/title/ui_title_video.h"

#include "base/log.h"
#include "platform/media/video_player.h"
#include "platform/scene/random.h"
#include "platform/scene/register.h"
#include "story_engine/effects/vn_effects.h"

using Quillmoor::VNEffects::Fade;

REGISTER_COMPONENT(UITitleVideo);

void UITitleVideo::Initialization() {
    m_VideoPlayer->OnError.Subscribe(this,
                                     [](const std::string& message) { Log::Error("[[[에러에러]]]{0}", message); });
    if (m_ListOfVideoClip.empty())
        return;

    if (m_IsLoop) {
        m_VideoPlayer->SetClip(m_ListOfVideoClip.front());
        m_VideoPlayer->SetLoop(true);
        m_VideoPlayer->Play();
        return;
    }
    m_CurrentClipIndex = -1;
    Shuffle();
    m_VideoPlayer->OnEnd.Subscribe(this, Tied([this] { PrepareNextClip(); }));
    m_VideoPlayer->OnPrepared.Subscribe(this, Tied([this] { Play(); }));
    PrepareNextClip();
}

void UITitleVideo::Shuffle() {
    // A Fisher-Yates shuffle: with three clips, slot 2 swaps with one of 0 to 2, then slot 1 with
    // 0 or 1.
    for (auto count = static_cast<int>(m_ListOfVideoClip.size()); count > 1; --count)
        std::swap(m_ListOfVideoClip[count - 1], m_ListOfVideoClip[Random::Range(0, count)]);
}

void UITitleVideo::PrepareNextClip() {
    m_VideoPlayer->Pause();
    // The index starts at -1, so the first call gives 0. With three clips, reaching 3 wraps to 0
    // in a new order.
    if (++m_CurrentClipIndex == std::ssize(m_ListOfVideoClip)) {
        m_CurrentClipIndex = 0;
        Shuffle();
    }
    // The same clip twice in a row must still be prepared again.
    m_VideoPlayer->SetClip(nullptr);
    m_VideoPlayer->SetClip(m_ListOfVideoClip[m_CurrentClipIndex]);
    m_VideoPlayer->Prepare();
}

void UITitleVideo::Play() {
    StopAllRoutines();
    m_VideoPlayer->Play();
    m_FadeIn = StartRoutine(Fade(*m_SpriteRenderer, kFaintest, 1, m_FadeTime));
    StartRoutine(FadeOutNearEnd());
}

Routine UITitleVideo::FadeOutNearEnd() {
    co_await Until([this] { return m_VideoPlayer->Time() >= m_VideoPlayer->Length() - m_FadeTime; });
    // In a short clip the fade-in may still be running: with a length of 1.5 and a fade of 1, the
    // fade-out is due at 0.5. Both would change the same surface.
    m_FadeIn.Stop();
    co_await Fade(*m_SpriteRenderer, 1, kFaintest, m_FadeTime);
}
