#pragma once

#include "framework/objects/q_object.h"

class VideoClip;
class VideoPlayer;
class Widget;

/// A moving backdrop: plays its clips in a shuffled order, fading each in and out, or else loops the first.
class UITitleVideo final : public Quillmoor::QObject {
public:
    void Initialization();

private:
    static constexpr float kFaintest = 0.01f;

    void Shuffle();
    void PrepareNextClip();
    void Play();
    Routine FadeOutNearEnd();

    Ref<VideoPlayer> m_VideoPlayer;
    bool m_IsLoop = false;
    /// The surface that the clips show on.
    Ref<Widget> m_SpriteRenderer;
    std::vector<std::shared_ptr<VideoClip>> m_ListOfVideoClip;
    float m_FadeTime = 1;
    int m_CurrentClipIndex = -1;
    RoutineHandle m_FadeIn;

    BOOST_DESCRIBE_CLASS(UITitleVideo, (QObject), (), (),
                         (m_VideoPlayer, m_IsLoop, m_SpriteRenderer, m_ListOfVideoClip))
};
