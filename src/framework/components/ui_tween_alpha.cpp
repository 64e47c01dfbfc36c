/*
 * Counts frame time through a start delay and then through runs of a fixed length, blending a
 * widget's alpha as it goes.
 */
#include "framework/components/ui_tween_alpha.h"

#include "platform/scene/register.h"
#include "platform/ui/widget.h"

namespace Quillmoor {

REGISTER_COMPONENT(UITweenAlpha);

void UITweenAlpha::ResetToPlay() {
    m_PlayTime = 0;
    m_IsReverse = false;
    m_IsEndStartDelay = true;
}

void UITweenAlpha::OnCreate() {
    if (!m_Widget)
        m_Widget = GetNode().Get<Widget>();
}

void UITweenAlpha::Update(float deltaTime) {
    m_PlayTime += deltaTime;
    if (m_IsEndStartDelay) {
        if (m_PlayTime <= m_StartDelay)
            return;
        // The part of the frame beyond the delay is dropped, so a run with a length above zero
        // starts exactly at `m_From`. Later runs skip the delay.
        m_PlayTime = 0;
        m_IsEndStartDelay = false;
    }

    const float progress = m_During > 0 ? Clamp01(m_PlayTime / m_During) : 1;
    if (m_Widget)
        m_Widget->SetAlpha(Lerp(m_From, m_To, m_IsReverse ? 1 - progress : progress));
    if (progress < 1)
        return;

    if (m_Type == kTYPE::Once) {
        SetEnabled(false);
        return;
    }
    m_PlayTime = 0;
    if (m_Type == kTYPE::PingPong)
        m_IsReverse = !m_IsReverse;
}

} // namespace Quillmoor
