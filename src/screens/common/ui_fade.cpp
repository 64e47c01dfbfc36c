/*
 * Raises the background's opacity in step with time, from 0 to full at kDURING: 0.75 of 1.5
 * seconds gives half. The layer then closes itself.
 */
#include "screens/common/ui_fade.h"

#include "platform/scene/register.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(UIFade);

void UIFade::Initialization() {
    QLayer::Initialization();
    m_SpriteBG->SetAlpha(0);
    m_Time = 0;
}

void UIFade::Update(float deltaTime) {
    m_Time += deltaTime;
    m_SpriteBG->SetAlpha(m_Time / kDURING);
    if (m_Time >= kDURING)
        Close();
}
