/*
 * Computes each curve in closed form, with 0 at progress 0 and 1 at progress 1, so that blended
 * values start and end exactly on their keys.
 */
#include "platform/animation/ease.h"

namespace {

/// Makes `Back` pass its target by a tenth.
constexpr float kOvershoot = 1.70158f;

} // namespace

float Eased(Ease ease, float progress) {
    const float rest = 1 - progress;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::In: return progress * progress;
    case Ease::Out: return 1 - rest * rest;
    case Ease::InOut: return progress * progress * (1 + 2 * rest);
    // At progress 0.5 this is already about 1.088.
    case Ease::Back: return 1 + rest * rest * (kOvershoot * progress - rest);
    case Ease::Step: return progress < 1 ? 0 : 1;
    }
    return progress;
}
