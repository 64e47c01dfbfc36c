/*
 * Moves the playing clip's time on with each frame, applies its tracks to their nodes and sends
 * the events that were passed. Play looks up one target for each track and keeps them in the
 * state, SetTime shows a moment through them, and Stop drops them. Tracks and event receivers can
 * stop or restart the animation in the middle of a step. The steps are therefore ordered with
 * care, and the order count tells SendEvents that it has been overtaken.
 */
#include "platform/animation/animation.h"

#include "base/log.h"
#include "platform/scene/register.h"

#include <algorithm>
#include <cmath>

REGISTER_ELEMENT(Animation, Animation);

namespace {

constexpr std::string_view kNoTarget = "the clip {0} has a track for \"{1}\", which is missing or lacks the property";

} // namespace

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : m_Name(std::move(name)), m_Clip(std::move(clip)) {}

// The time is clamped: with a length of 2, 2.5 becomes 2 and -1 becomes 0. In a state that is not
// playing there are no targets, so only the time is stored.
void AnimationState::SetTime(float seconds) {
    m_Time = std::min(std::max(seconds, 0.f), Length());
    // By index, for a track that deactivates the animated node empties the list.
    for (std::size_t i = 0; i < m_Targets.size(); ++i) {
        if (Node* target = m_Targets[i])
            m_Clip->Tracks()[i].Apply(*target, m_Time);
    }
}

bool Animation::Play() {
    return !m_States.empty() && Play(m_ClipOnActivation.empty() ? m_States.front()->Name() : m_ClipOnActivation);
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = FindState(name);
    if (!state)
        return false;
    // This also matters when the same clip restarts: its old targets must go, or the new ones
    // would be appended behind them and no longer match the tracks by index.
    Stop();
    m_Playing = state;
    for (const AnimationTrack& track : state->m_Clip->Tracks()) {
        // An empty target is kept as well, so that index i stays that of track i.
        if (!state->m_Targets.emplace_back(track.FindTarget(GetNode())))
            Log::ErrorOnce(kNoTarget, name, track.node);
    }
    // Shows the first moment at once. Events at time 0 are left to the next Animate, whose span
    // includes its start.
    state->SetTime(0);
    return true;
}

void Animation::Stop() {
    ++m_OrderCount;
    if (m_Playing)
        std::exchange(m_Playing, nullptr)->m_Targets.clear();
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip)
        return;
    AnimationState* state = FindState(name);
    // States are held by pointer, so growing the list leaves `m_Playing` and pointers from
    // FindState valid.
    if (!state)
        return m_States.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
    // The targets were found for the old clip's tracks and would not fit those of the new one.
    if (state == m_Playing)
        Stop();
    state->m_Clip = std::move(clip);
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    const AnimationState* state = FindState(name);
    return state ? state->Clip() : nullptr;
}

AnimationState* Animation::FindState(std::string_view name) const {
    const auto found = std::ranges::find(m_States, name, &AnimationState::Name);
    return found != m_States.end() ? found->get() : nullptr;
}

void Animation::Configure(Attributes& attributes) {
    attributes.ForEachChild("Clip", [this](Attributes& element) {
        const std::shared_ptr<AnimationClip> clip = AnimationClip::Read(element);
        for (const AnimationTrack& track : clip->Tracks()) {
            if (!track.FindTarget(GetNode()))
                element.Fail(Format(kNoTarget, clip->Name(), track.node));
        }
        AddClip(clip, clip->Name());
    });
    // Checked after the clips have been read, since the name must be that of one of them.
    if (attributes.Read("play", m_ClipOnActivation) && !FindState(m_ClipOnActivation))
        attributes.Fail(Format("there is no clip {0} to play", m_ClipOnActivation));
}

void Animation::OnEnable() {
    if (!m_ClipOnActivation.empty() && !m_Playing)
        Play();
}

void Animation::Animate(float deltaTime) {
    if (!m_Playing)
        return;
    // A copy of the pointer keeps the clip alive if a receiver replaces it while its events are
    // being sent.
    const std::shared_ptr<AnimationClip> clip = m_Playing->Clip();
    const float from = m_Playing->Time();
    const float to = from + deltaTime;
    const bool passesEnd = to >= clip->Length();
    // With a length of 2, a step of 0.3 from 1.9 reaches 2.2. A looping clip goes on at 0.2;
    // another is clamped to 2 by SetTime.
    const float wrapped = passesEnd && clip->IsLooping() ? std::fmod(to, clip->Length()) : to;
    m_Playing->SetTime(wrapped);
    if (!passesEnd) {
        SendEvents(*clip, from, to);
        return;
    }
    // Stops before the last events go out, so that a receiver may start a clip without having it
    // stopped here afterwards.
    if (!clip->IsLooping())
        Stop();
    // The end of a span is exclusive, so it is moved up by the smallest step to include an event
    // exactly at the clip's length. The part after the wrap follows only if no receiver took over.
    if (SendEvents(*clip, from, std::nextafter(clip->Length(), INFINITY)) && clip->IsLooping())
        SendEvents(*clip, 0, wrapped);
}

bool Animation::SendEvents(const AnimationClip& clip, float from, float to) {
    const unsigned orderCount = m_OrderCount;
    for (const auto& [time, message] : clip.Events()) {
        // A half-open span sends an event on the border of two frames once, in the later frame.
        if (time < from || time >= to)
            continue;
        if (!GetNode().Send(message))
            Log::ErrorOnce("Nothing on {0} takes the event {1}", GetNode().Name(), message);
        // A receiver has called Play or Stop, so the remaining events belong to a run that is
        // over.
        if (m_OrderCount != orderCount)
            return false;
    }
    return true;
}
