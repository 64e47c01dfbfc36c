#pragma once

#include <string>

class Widget;

// How a screen says no.

/// The lock sound, and a toast that says why: a text, or the downloaded text of a code.
void Refuse(const std::string& reason);
void Refuse(int reasonTextCode);
/// Plays the sound of a touch that acts or of one that is refused, and hands the verdict on.
[[nodiscard]] bool Allow(bool isAllowed);
/// Greys a button whose action would be refused, or gives it back its plain look.
void SetRefusedLook(Widget& sprite, Widget& label, bool isRefused);
