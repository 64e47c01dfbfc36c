/*
 * Counts frame time up to the given duration, then closes; a new UpdateUI starts the count again.
 */
#include "screens/common/ui_touch_ignore.h"

#include "platform/scene/register.h"

REGISTER_COMPONENT(UITouchIgnore);

void UITouchIgnore::UpdateUI(float duration) {
    m_Duration = duration;
    m_Time = 0;
}

void UITouchIgnore::Update(float deltaTime) {
    m_Time += deltaTime;
    if (m_Time >= m_Duration)
        Close();
}
