/*
 * Maps the world to the screen for the camera that was enabled last, scaling so that the design
 * size fits the screen.
 */
#include "platform/scene/camera.h"

#include "base/per_run.h"
#include "platform/scene/register.h"
#include "platform/scene/scene.h"

#include <algorithm>

REGISTER_ELEMENT(Camera, Camera);

namespace {

PerRun<Ref<Camera>> s_Main;

} // namespace

Camera* Camera::Main() {
    // The reference outlasts a disabling, so the camera's state is checked on each call.
    return *s_Main && (*s_Main)->IsRunning() ? s_Main->Get() : nullptr;
}

void Camera::SetSize(float size) {
    if (std::exchange(m_Size, size) != size)
        Scene::Current().MarkChanged();
}

Affine Camera::WorldToScreen() const {
    // With a pixel scale of 1.5, size 0.5 gives 3 pixels to a world unit.
    const float scale = PixelScale() / m_Size;
    return Affine::From(Screen::Current().size / 2.f - GetNode().WorldPosition() * scale, 0, Vec2(scale));
}

float Camera::PixelScale() const {
    const Vec2 fit = Screen::Current().size / m_DesignSize;
    return std::min(fit.x, fit.y);
}

Rect Camera::Stage() const {
    const Rect screen{{}, Screen::Current().size};
    // On a 1080 by 2400 screen the default scale is 1.5, so the stage is 1080 by 2340 and leaves
    // 30 pixels above and below.
    return Rect::Around(screen.Center(), m_LargestStage * PixelScale()).Intersection(screen);
}

int Camera::SortingOrder(std::string_view layer) const {
    const auto found = std::ranges::find(m_SortingLayers, layer);
    return found == m_SortingLayers.end() ? 0 : static_cast<int>(found - m_SortingLayers.begin());
}

void Camera::Configure(Attributes& attributes) {
    attributes.Read("designSize", m_DesignSize);
    attributes.Read("largestStage", m_LargestStage);
    attributes.Read("sortingLayers", m_SortingLayers);
}

void Camera::OnEnable() {
    *s_Main = this;
}
