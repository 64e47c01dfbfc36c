#pragma once

#include "platform/ui/widget.h"

/// Greys a button whose action would be refused, or gives it back its plain look.
inline void SetRefusedLook(Widget& sprite, Widget& label, bool isRefused) {
    sprite.SetColor(isRefused ? Color::FromBytes(88, 87, 103) : Color{});
    label.SetColor(isRefused ? Color::FromBytes(135, 134, 144) : Color{});
}
