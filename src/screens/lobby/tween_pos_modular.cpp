/*
 * Steps a node from where it now stands toward the chosen point.
 */
#include "screens/lobby/tween_pos_modular.h"

#include <algorithm>

void TweenPosModular::Lerp(kTWEEN_TYPE type, float ratio) const {
    if (!m_TweenTarget)
        return;
    const Vec3& goal = type == kTWEEN_TYPE::ToEndPoint ? m_EndPoint : m_BeginPoint;
    const Vec3 position = m_TweenTarget->Position();
    // From 0 toward 100, two calls with 0.5 give 50 and then 75, and a ratio of 1 lands on the
    // goal.
    m_TweenTarget->SetPosition(position + (goal - position) * std::clamp(ratio, kRATIO_MIN, kRATIO_MAX));
}
