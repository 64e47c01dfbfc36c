#include "screens/title/ui_title_logo.h"

#include "framework/pools/yield_manager.h"
#include "platform/scene/register.h"
#include "platform/scene/time.h"
#include "platform/ui/widget.h"

REGISTER_COMPONENT(UITitleLogo);

namespace {

constexpr float kFadeTime = 1;
constexpr float kHoldTime = 1;

} // namespace

void UITitleLogo::Initialization() {
    QLayer::Initialization();
    StartRoutine(Splash());
}

Routine UITitleLogo::Splash() {
    co_await Fade(0, 1);
    co_await Quillmoor::YieldManager::Instance().GetYield(kHoldTime);
    co_await Fade(1, 0);
    OnEscapeEvent();
}

Routine UITitleLogo::Fade(float from, float to) {
    for (float tick = 0; tick < 1;) {
        tick += Time::Delta() / kFadeTime;
        m_Logo->SetAlpha(Lerp(from, to, Clamp01(tick)));
        co_await NextFrame();
    }
}
