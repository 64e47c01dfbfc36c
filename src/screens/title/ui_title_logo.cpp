/*
 * Runs the splash as one routine that awaits each fade and the hold in turn.
 */
#include "screens/title/ui_title_logo.h"

#include "framework/pools/yield_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/widget.h"
#include "story_engine/effects/vn_effects.h"

using namespace Quillmoor;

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
    co_await VNEffects::Fade(*m_Logo, 0, 1, kFadeTime);
    co_await YieldManager::Instance().GetYield(kHoldTime);
    co_await VNEffects::Fade(*m_Logo, 1, 0, kFadeTime);
    // Ends by the same path as the back key, so both ways of leaving close the layer alike.
    OnEscapeEvent();
}
