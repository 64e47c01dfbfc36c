#pragma once

#include "platform/scene/component.h"

/// The music or the story sound of an episode, as the script directs it: a clip's name plays that clip, "1" fades out
/// what plays, and an empty name changes nothing.
class StoryAudio {
public:
    enum class Output { Music, Sound };

    /// `owner` runs the fades.
    StoryAudio(Component& owner, Output output) : m_Owner(owner), m_Output(output) {}

    void Direct(std::string_view name);
    /// Stops the output, and any fade with it, and puts the player's volume back.
    void Stop();

private:
    Routine FadeOut();
    void Play(std::string_view name) const;
    /// As a share of the player's setting.
    void SetVolume(float share) const;

    Component& m_Owner;
    Output m_Output;
    RoutineHandle m_Fade;
};
