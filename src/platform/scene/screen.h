#pragma once

#include "base/ambient.h"
#include "base/vectors.h"

/// The device's screen. Like a phone's it keeps its size for the whole run: a resized window shows it scaled.
struct Screen : Ambient<Screen> {
    explicit Screen(Vec2 pixels) : size(pixels) {}

    const Vec2 size;
    /// Wishes of the game, which the window follows.
    int targetFrameRate = 30;
    bool neverSleep = false;
};
