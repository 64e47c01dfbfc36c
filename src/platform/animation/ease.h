#pragma once

/// How a change is spread over its time. `Back` overshoots and settles; `Step` jumps at the end.
enum class Ease { Linear, In, Out, InOut, Back, Step };

/// Maps progress from 0 to 1 onto the share of the change that is done.
[[nodiscard]] float Eased(Ease ease, float progress);
