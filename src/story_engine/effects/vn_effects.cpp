/*
 * Runs timed changes to nodes, widgets and the camera, one step a frame. Phase hands a progress up
 * to 1 to the fades, zooms, moves and the tilt; Repeat calls the same step over and over for
 * flicker and shake. The longer effects await these in turn, so each part starts when the one
 * before has ended.
 */
#include "story_engine/effects/vn_effects.h"

#include "framework/layers/game_manager.h"
#include "framework/util/util_manager.h"
#include "platform/scene/camera.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"
#include "platform/ui/widget.h"

namespace Quillmoor::VNEffects {

namespace {

/// Where the clock of an endless effect starts: so far below its end that it never gets there.
constexpr float kLIMITED_TIME = -1'000'000'000;
constexpr float kZOOM_DELAY = 1;
constexpr float kFLICKER_DELAY = 0.05f;
constexpr float kTiltSize = 0.5f;
constexpr float kShakeDistance = 5;

Ref<Camera> FindCamera() {
    return UtilManager::Instance().FindObject<Camera>(kCAMERA_TAG);
}

void Aim(Camera* camera, float size, Vec2 position) {
    if (!camera)
        return;
    camera->SetSize(size);
    camera->GetNode().SetPosition(position);
}

} // namespace

Routine Phase(float seconds, std::function<void(float)> apply) {
    for (float time = 0; time < seconds;) {
        // The clock moves before the call, so the last call gets exactly 1: frames of 0.4 s in a
        // phase of 1 s give 0.4, 0.8 and 1.
        time += Time::Delta();
        apply(Clamp01(time / seconds));
        co_await NextFrame();
    }
}

Routine Repeat(float seconds, std::function<void()> step) {
    // Near minus a billion, neighbouring floats lie 64 apart, so adding a frame's time leaves the
    // clock where it is. A negative length other than kLIMITED ends at once.
    for (float time = seconds == kLIMITED ? kLIMITED_TIME : 0; time < seconds;) {
        time += Time::Delta();
        step();
        co_await NextFrame();
    }
}

Routine Fade(Widget& widget, float from, float to, float seconds) {
    co_await Phase(seconds, [&](float p) { widget.SetAlpha(Lerp(from, to, p)); });
}

Routine Zoom(Node& node, float from, float to, float seconds) {
    co_await Phase(seconds, [&](float p) { node.SetScale(Lerp(from, to, p)); });
}

Routine Move(Node& node, Vec2 from, Vec2 to, float seconds) {
    co_await Phase(seconds, [&](float p) { node.SetPosition(Lerp(from, to, p)); });
}

Routine ZoomInSteps(Node& node, float seconds) {
    for (float scale = 2; scale <= 4; ++scale) {
        co_await Zoom(node, node.Scale().x, scale, seconds);
        co_await Seconds(kZOOM_DELAY);
    }
}

Routine ZoomOutSteps(Node& node, float seconds) {
    for (float scale = 3; scale >= 1; --scale) {
        co_await Zoom(node, scale + 1, scale, seconds);
        co_await Seconds(kZOOM_DELAY);
    }
}

Routine Flicker(Widget& widget, float seconds) {
    float sinceSwitch = 0;
    co_await Repeat(seconds, [&] {
        sinceSwitch += Time::Delta();
        // With frames of 0.02 s it switches on every third: 0.02, 0.04, 0.06. The surplus is
        // dropped.
        if (sinceSwitch >= kFLICKER_DELAY) {
            sinceSwitch = 0;
            widget.SetEnabled(!widget.IsEnabled());
        }
    });
}

Routine Tilt(float seconds) {
    const Ref<Camera> camera = FindCamera();
    if (!camera)
        co_return;
    // At half size the view covers half the screen, so on a screen 1600 high its centre runs from
    // -400 to 400.
    const Vec2 top(0, GameManager::Instance().GameScreenSize().y / 2 * kTiltSize);
    camera->SetSize(kTiltSize);
    co_await Phase(seconds / 2, [&](float p) { Aim(camera, kTiltSize, Lerp(-top, top, p)); });
    co_await Phase(seconds / 2, [&](float p) { Aim(camera, Lerp(kTiltSize, 1.f, p), top * (1 - p)); });
}

Routine Shake(float seconds) {
    const Ref<Camera> camera = FindCamera();
    if (!camera)
        co_return;
    const auto offset = [] { return Random::Range(-kShakeDistance, kShakeDistance); };
    co_await Repeat(seconds, [&] {
        // The camera can go away between frames, so the reference is tested at every step.
        if (camera)
            camera->GetNode().SetPosition(Vec2{offset(), offset()});
    });
}

void RestCamera() {
    Aim(FindCamera(), 1, Vec2(0));
}

void ResetLook(Widget& widget) {
    widget.SetColor({});
    widget.GetNode().SetScale(1);
    widget.GetNode().SetRotation(Vec3(0));
}

} // namespace Quillmoor::VNEffects
