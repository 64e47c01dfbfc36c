#pragma once

#include "base/vectors.h"
#include "platform/scene/routine.h"

#include <string_view>

class Camera;
class Node;
class Widget;

/// The moves that the story layers compose their effects from. Each is awaited, and its target must outlive it.
namespace Quillmoor::VNEffects {

/// The length of an effect whose record gives none.
inline constexpr float kDURATION = 1;
/// The duration that makes a repeating effect run until it is finished.
inline constexpr float kLIMITED = -1;
inline constexpr float kZOOM = 2;
inline constexpr float kEXTREME_ZOOM_IN = 5;
/// Where a three-step zoom ends when it is cut short. Left to run, it goes one step further.
inline constexpr float kFINISHED_STEP_ZOOM = 3;
inline constexpr std::string_view kCAMERA_TAG = "MainCamera";

/// In a record, 0 stands for the default.
[[nodiscard]] constexpr float OrDefault(float value, float standard) {
    return value != 0 ? value : standard;
}

/// Calls `apply(progress)` once a frame, this one first, until it has been called with 1; then waits one frame more.
/// A phase of no length, or less, does nothing.
Routine Phase(float seconds, std::function<void(float)> apply);
/// Calls `step()` once a frame for that long, or for ever at `kLIMITED`.
Routine Repeat(float seconds, std::function<void()> step);

Routine Fade(Widget& widget, float from, float to, float seconds);
Routine Zoom(Node& node, float from, float to, float seconds);
Routine Move(Node& node, Vec2 from, Vec2 to, float seconds);
/// To scale 2, 3 and 4, or from 4 down to 1, with a pause after each step of that length.
Routine ZoomInSteps(Node& node, float seconds);
Routine ZoomOutSteps(Node& node, float seconds);
/// Switches the widget off and on, and leaves it either way.
Routine Flicker(Widget& widget, float seconds);

// The camera's moves end at once when there is no camera.

/// Close up, pans from the lower half of the screen to the upper; then pulls back.
Routine Tilt(float seconds);
Routine Shake(float seconds);
/// Size 1, at the origin.
void RestCamera();

/// Scale 1, no rotation, white and opaque.
void ResetLook(Widget& widget);

} // namespace Quillmoor::VNEffects
