/*
 * Adjusts a node to the device's screen, using the values of GameManager, either on creation or
 * after a delay. Both components destroy themselves after the change, so that it is not applied
 * twice.
 */
#include "framework/components/screen_fitters.h"

#include "framework/layers/game_manager.h"
#include "platform/scene/register.h"

namespace Quillmoor {

REGISTER_COMPONENT(FixedPosition);
REGISTER_COMPONENT(FixedRatio);

void FixedPosition::OnCreate() {
    if (m_IsAutoStart && m_StartDelay != 0)
        CallAfter(m_StartDelay, [this] { UpdateFixedPosition(); });
    else if (m_IsAutoStart)
        UpdateFixedPosition();
}

void FixedPosition::UpdateFixedPosition() {
    // If FixPixel() is (0, 40) in portrait, HalfBottom moves the node by (0, -20).
    GetNode().SetPosition(GetNode().Position() + Vec3(GameManager::Instance().FixPixel() * Share(), 0));
    DisposeObject();
}

// Needs m_IsAutoStart off, or OnCreate may already have moved the node and destroyed the
// component.
void FixedPosition::UpdatePosition(kTYPE type) {
    m_Type = type;
    UpdateFixedPosition();
}

// Vertical types act only in portrait and horizontal ones only otherwise. A share of 0 leaves the
// node in place.
float FixedPosition::Share() const {
    const bool isPortrait = GameManager::Instance().GetScreenOrientation() == ScreenOrientation::Portrait;
    switch (m_Type) {
    case kTYPE::Top: return isPortrait ? 1 : 0;
    case kTYPE::Bottom: return isPortrait ? -1 : 0;
    case kTYPE::HalfTop: return isPortrait ? 0.5f : 0;
    case kTYPE::HalfBottom: return isPortrait ? -0.5f : 0;
    case kTYPE::Right: return isPortrait ? 0 : 1;
    case kTYPE::Left: return isPortrait ? 0 : -1;
    default: return 0;
    }
}

void FixedRatio::OnCreate() {
    if (kSTART_DELAY != 0)
        CallAfter(kSTART_DELAY, [this] { UpdateFixedRatio(); });
    else
        UpdateFixedRatio();
}

void FixedRatio::UpdateFixedRatio() {
    GetNode().SetScale(GetNode().Scale() * Vec3(Stretch(), 0));
    DisposeObject();
}

Vec2 FixedRatio::Stretch() const {
    const Vec2 ratio = GameManager::Instance().Ratio();
    switch (m_Type) {
    case kTYPE::FitToPortrait: return Vec2(ratio.y);
    case kTYPE::FitToHorizontal: return Vec2(ratio.x);
    // Width stretches no more than height: (1.2, 1.1) becomes (1.1, 1.1), while (0.9, 1.1) stays.
    case kTYPE::FitToTablet: return {std::min(ratio.x, ratio.y), ratio.y};
    default: return ratio;
    }
}

} // namespace Quillmoor
