#pragma once

#include "framework/objects/q_object.h"

class Widget;

namespace Quillmoor {

/// Moves a widget's alpha, by default that of its own node, from one value to another.
class UITweenAlpha final : public QObject {
public:
    enum class kTYPE { Once, Loop, PingPong };

    [[nodiscard]] float From() const { return m_From; }
    void SetFrom(float alpha) { m_From = alpha; }
    [[nodiscard]] float To() const { return m_To; }
    void SetTo(float alpha) { m_To = alpha; }
    /// Seconds for one run.
    [[nodiscard]] float During() const { return m_During; }
    void SetDuring(float seconds) { m_During = seconds; }
    [[nodiscard]] float StartDelay() const { return m_StartDelay; }
    void SetStartDelay(float seconds) { m_StartDelay = seconds; }

    /// Starts again with the delay. A `Once` tween that has ended stays disabled.
    void ResetToPlay();
    void DisposeObject() override { m_Widget = nullptr; }

private:
    void OnCreate() override;
    void Update(float deltaTime) override;

    float m_To = 1, m_From = 0;
    kTYPE m_Type = kTYPE::Once;
    float m_During = 1, m_StartDelay = 0;
    OptionalRef<Widget> m_Widget;
    float m_PlayTime = 0;
    bool m_IsReverse = false;
    /// True while the start delay is still to be waited.
    bool m_IsEndStartDelay = true;

    BOOST_DESCRIBE_CLASS(UITweenAlpha, (QObject), (), (), (m_To, m_From, m_Type, m_During, m_StartDelay, m_Widget))
};

} // namespace Quillmoor
