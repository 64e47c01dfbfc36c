#pragma once

#include "platform/media/video_clip.h"
#include "platform/ui/widget.h"

class VideoStream;

/// Shows a video clip over its widget's area. Its time follows the frame clock, and pictures are decoded only while it
/// is being drawn. No event is raised inside the call that leads to it. Deactivation stops it.
class VideoPlayer final : public Widget {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    [[nodiscard]] const std::shared_ptr<VideoClip>& Clip() const { return m_Clip; }
    /// Another clip stops the player.
    void SetClip(std::shared_ptr<VideoClip> clip);
    [[nodiscard]] bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    /// Both in seconds.
    [[nodiscard]] double Time() const { return m_Time; }
    [[nodiscard]] double Length() const { return m_Clip ? m_Clip->Length() : 0; }

    /// Shows the clip's first picture, and leads to `OnPrepared`.
    void Prepare();
    [[nodiscard]] bool IsPrepared() const { return m_Phase == Phase::Prepared; }
    /// Prepares first, if need be. A clip that has ended starts again.
    void Play();
    void Pause() { m_IsPlaying = false; }
    /// Rewinds and shows nothing.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return m_IsPlaying; }

    void Configure(Attributes& attributes) override;

    Event<> OnPrepared;
    /// At each end of the clip, looping or not. The last picture stays.
    Event<> OnEnd;
    /// There is no clip to play, or it is damaged. The player has stopped, and `OnEnd` will not come.
    Event<const std::string&> OnError;

private:
    enum class Phase { Stopped, Preparing, Prepared, Damaged };

    void OnEnable() override;
    void OnDisable() override;
    void Animate(float deltaTime) override;
    /// A prepared clip waits, still, until it is played.
    [[nodiscard]] bool IsAnimating() const override {
        return m_Phase != Phase::Stopped && (m_IsPlaying || m_Phase != Phase::Prepared);
    }
    void Draw(DrawList& list) override;

    void Advance(float deltaTime);
    void SetTime(double seconds);
    void Fail(const std::string& problem);

    std::shared_ptr<VideoClip> m_Clip;
    std::unique_ptr<VideoStream> m_Stream;
    Phase m_Phase = Phase::Stopped;
    double m_Time = 0;
    bool m_IsPlaying = false;
    bool m_Loop = false;
    bool m_PlaysOnActivation = false;
    /// Since a live list was last drawn without the first picture, which holds the time still. A window draws such a
    /// list again each frame; a player that is not drawn goes on.
    bool m_IsAwaitingPicture = false;
};
