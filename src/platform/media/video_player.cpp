/*
 * Runs playback as phases that the calls set and the frame clock moves on. `Animate` raises the
 * events and advances the time, while `Draw` creates the stream when first needed and shows the
 * frame for that time. Damage found in `Draw` is only noted as a phase, and the next `Animate`
 * turns it into an error. `Stop` drops the stream and returns everything to the beginning.
 */
#include "platform/media/video_player.h"

#include "base/format.h"
#include "platform/media/video_stream.h"
#include "platform/scene/register.h"

#include <cmath>
#include <utility>

REGISTER_ELEMENT(Video, VideoPlayer);

VideoPlayer::VideoPlayer() = default;

// Defined here because destroying `m_Stream` needs the complete `VideoStream`.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    if (clip == m_Clip)
        return;
    Stop();
    m_Clip = std::move(clip);
}

void VideoPlayer::Prepare() {
    if (m_Phase != Phase::Stopped)
        return;
    m_Phase = Phase::Preparing;
    MarkChanged();
}

void VideoPlayer::Play() {
    Prepare();
    // `SetTime` needs a clip; a missing one is reported later by `Animate`.
    if (m_Clip && m_Time >= Length())
        SetTime(0);
    m_IsPlaying = true;
}

void VideoPlayer::Stop() {
    Change(m_Phase, Phase::Stopped);
    m_IsPlaying = false;
    m_IsAwaitingPicture = false;
    m_Time = 0;
    m_Stream.reset();
}

void VideoPlayer::Configure(Attributes& attributes) {
    Widget::Configure(attributes);
    attributes.Read("clip", m_Clip);
    attributes.Read("loop", m_Loop);
    attributes.Read("play", m_PlaysOnActivation);
}

void VideoPlayer::OnEnable() {
    Widget::OnEnable();
    if (m_PlaysOnActivation)
        Play();
}

void VideoPlayer::OnDisable() {
    Widget::OnDisable();
    Stop();
}

void VideoPlayer::Animate(float deltaTime) {
    if (m_Phase == Phase::Stopped)
        return;
    if (!m_Clip) {
        Fail("There is no video to play");
    } else if (m_Phase == Phase::Damaged) {
        Fail(Format("The video {0} is damaged", m_Clip->Name()));
    } else if (m_Phase == Phase::Preparing) {
        // Set before the event, so a handler finds the player prepared and its own `Stop` is not
        // overwritten.
        m_Phase = Phase::Prepared;
        OnPrepared.Raise();
    } else if (m_IsPlaying && !std::exchange(m_IsAwaitingPicture, false)) {
        // The test above also clears the waiting flag, so each waiting draw holds back one step
        // only.
        Advance(deltaTime);
    }
}

void VideoPlayer::Draw(DrawList& list) {
    if (!m_Clip || m_Phase == Phase::Stopped || m_Phase == Phase::Damaged)
        return;
    if (!m_Stream)
        m_Stream = std::make_unique<VideoStream>(m_Clip);
    // The clip's time starts once its first picture is shown.
    const int frame = m_Clip->FrameAt(m_Time);
    // A list that is not live never waits here; `Show` then blocks until the picture is there.
    m_IsAwaitingPicture = list.IsLive() && !m_Stream->HasShown() && !m_Stream->IsReady(frame);
    if (m_IsAwaitingPicture)
        return list.AwaitPicture();
    if (Texture* picture = m_Stream->Show(frame, m_Loop))
        list.AddQuad(picture, Size() == Vec2(0) ? Rect::Around({}, picture->Size()) : Bounds(), picture->Bounds());
    else
        m_Phase = Phase::Damaged;
}

void VideoPlayer::Advance(float deltaTime) {
    const double time = m_Time + deltaTime;
    if (time < Length())
        return SetTime(time);
    // With a length of 10, a time of 10.3 becomes 0.3 in a loop and 10 otherwise, which `Play`
    // recognises as ended.
    SetTime(m_Loop ? std::fmod(time, Length()) : Length());
    m_IsPlaying = m_Loop;
    // Raised last, so what a handler changes stays.
    OnEnd.Raise();
}

void VideoPlayer::SetTime(double seconds) {
    // Several clock steps can fall on one frame, and only a new frame needs drawing.
    if (m_Clip->FrameAt(seconds) != m_Clip->FrameAt(m_Time))
        MarkChanged();
    m_Time = seconds;
}

void VideoPlayer::Fail(const std::string& problem) {
    // Stopping first lets a handler start again without being undone.
    Stop();
    OnError.Raise(problem);
}
