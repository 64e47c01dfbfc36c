#pragma once

#include "platform/animation/ease.h"
#include "platform/scene/component.h"

/// Takes one value of its node from where it is to a target, then switches itself off. A node has one tween of each
/// kind: beginning again replaces the move under way. With no duration the target is set at once.
class Tween : public Component {
protected:
    void Restart(float seconds, Ease ease);

private:
    virtual void Apply(float share) = 0;
    void Animate(float deltaTime) override;

    float m_Duration = 0;
    float m_Elapsed = 0;
    Ease m_Ease = Ease::Linear;
};

class TweenPosition final : public Tween {
public:
    static TweenPosition& Begin(Node& node, float seconds, const Vec3& to, Ease ease = Ease::Linear);

private:
    void Apply(float share) override;

    Vec3 m_From, m_To;
};

/// Fades the node's panel or widget.
class TweenAlpha final : public Tween {
public:
    static TweenAlpha& Begin(Node& node, float seconds, float to, Ease ease = Ease::Linear);

private:
    void Apply(float share) override;

    float m_From = 1, m_To = 1;
};
