#pragma once

#include "support/host/host_test.h"

/// Has the atlas "Atlas/Swatches", with the plain sprites "red", "green" and "white" of 20 by 20 pixels.
class SwatchTest : public HostTest {
protected:
    static constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255};

    SwatchTest() {
        Image image(60, 20);
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x)
                image.At(x, y) = x < 20 ? kRed : x < 40 ? kGreen : kWhite;
        }
        AddResource("Atlas/Swatches.png", image.EncodePng());
        AddResource("Atlas/Swatches.asset", R"({"texture": "Swatches.png", "sprites": {"red": {"w": 20, "h": 20},
            "green": {"x": 20, "w": 20, "h": 20}, "white": {"x": 40, "w": 20, "h": 20}}})");
    }

    /// Design pixels from the screen's centre, y up.
    Pixel SeenAt(int x, int y) {
        const Image picture = Picture();
        return picture.At(picture.Width() / 2 + x, picture.Height() / 2 - y);
    }
};
