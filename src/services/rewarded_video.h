#pragma once

#include "base/event.h"

enum class MusicDuringVideo { Plays, Pauses };

/// Shows a rewarded video and runs `onPaid` if the reward is due, which for a player without ads is at once. When no
/// video can be had a toast says so; one that is closed early does nothing. Pass a `Tied` callback.
void WatchRewardedVideo(MusicDuringVideo music, Action onPaid);
