#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"

/// A clip as one `Animation` holds it.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    [[nodiscard]] const std::shared_ptr<AnimationClip>& Clip() const { return m_Clip; }
    [[nodiscard]] float Length() const { return m_Clip->Length(); }
    [[nodiscard]] float Time() const { return m_Time; }
    /// A playing clip shows that moment at once, without the events on the way. Set to its length, it stops next frame.
    void SetTime(float seconds);

private:
    friend class Animation;

    std::string m_Name;
    std::shared_ptr<AnimationClip> m_Clip;
    float m_Time = 0;
    /// One for each track while the clip plays, and none otherwise.
    std::vector<Ref<Node>> m_Targets;
};

/// Plays one of its clips at a time on its node and those below, and sends the clip's events to its node. What a clip
/// has set stays when it ends. Deactivation stops it.
class Animation final : public Component {
public:
    /// Plays the default clip from its start: the one to play on activation, or else the first.
    bool Play();
    /// From the start. False when there is no such clip.
    bool Play(std::string_view name);
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return m_Playing != nullptr; }

    /// Replaces a clip of the same name.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    [[nodiscard]] std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    [[nodiscard]] AnimationState* FindState(std::string_view name) const;
    /// In the order in which the clips were added.
    [[nodiscard]] const std::vector<std::unique_ptr<AnimationState>>& States() const { return m_States; }

    void Configure(Attributes& attributes) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Animate(float deltaTime) override;
    [[nodiscard]] bool IsAnimating() const override { return m_Playing != nullptr; }

    /// Sends the events from `from` up to, but without, `to`. False when a receiver has taken over.
    bool SendEvents(const AnimationClip& clip, float from, float to);

    std::vector<std::unique_ptr<AnimationState>> m_States;
    AnimationState* m_Playing = nullptr;
    std::string m_ClipOnActivation;
    /// Counts every `Play` and `Stop`.
    unsigned m_OrderCount = 0;
};
