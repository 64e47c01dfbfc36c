/*
 * Slides a menu between two positions and switches its touch background with it. Opening and
 * closing share one routine, and only the latest slide runs.
 */
#include "screens/lobby/ui_menu_drop_down.h"

#include "platform/scene/register.h"
#include "platform/scene/time.h"
#include "screens/lobby/shortcuts.h"

REGISTER_COMPONENT(UIMenuDropDown);

namespace {

/// Of the distance that is left.
constexpr float kSharePerFrame = 0.3f;

} // namespace

void UIMenuDropDown::MoveMenu() {
    // Two slides at once would pull the menu towards opposite ends. The new one starts from
    // wherever the old one stopped.
    m_Slide.Stop();
    m_IsOpen = !m_IsOpen;
    m_RootOfTouchBG->SetActive(m_IsOpen);
    m_Slide = StartRoutine(Slide(m_IsOpen ? kPOS_OPEN : kPOS_CLOSE));
}

void UIMenuDropDown::HideMenu() {
    m_Slide.Stop();
    m_IsOpen = false;
    m_RootOfTouchBG->SetActive(false);
    m_TransOfMenu->SetPosition(kPOS_CLOSE);
}

Routine UIMenuDropDown::Slide(Vec3 target) {
    for (float time = 0; time < kTime; time += Time::Delta()) {
        const Vec3 position = m_TransOfMenu->Position();
        // With 100 units to go the first steps are 30, 21 and 14.7, so the loop only nears the
        // target; the line after it lands there.
        m_TransOfMenu->SetPosition(position + (target - position) * kSharePerFrame);
        co_await NextFrame();
    }
    m_TransOfMenu->SetPosition(target);
}

void UIMenuDropDown::OnTouchMail() {
    Shortcuts::OpenMail();
}

void UIMenuDropDown::OnTouchSetting() {
    Shortcuts::OpenSetting();
}
