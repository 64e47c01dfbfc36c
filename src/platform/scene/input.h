#pragma once

#include "base/ambient.h"
#include "base/event.h"
#include "base/vectors.h"

#include <string>
#include <vector>

/// One thing that the player did.
struct InputEvent {
    enum class Kind { Press, Move, Release, Wheel, Back, Text, Composition, Key };
    enum class Key { None, Enter, Backspace, Delete, Left, Right, Home, End, Paste };

    Kind kind;
    /// In screen pixels from the bottom left, for the first four kinds.
    Vec2 position;
    /// Notches away from the player.
    float wheel = 0;
    /// What was typed, or what the input method is composing.
    std::string text;
    Key key = Key::None;
};

/// The finger and the back key, as they stand in this frame.
class Input : public Ambient<Input> {
public:
    /// From the window or a test. It takes effect in a coming frame.
    void Queue(InputEvent event) { m_Queued.push_back(std::move(event)); }
    /// Takes the queued events up to the first release or back key, so that each tap gets a frame of its own.
    void BeginFrame();
    /// Forgets what happened in this frame. A finger that is down stays down.
    void DropFrame();
    /// For something foreign that lies over the game: while one is set, it takes the back key in the game's place.
    void SetBackInterceptor(Action interceptor) { m_BackInterceptor = std::move(interceptor); }

    [[nodiscard]] const std::vector<InputEvent>& Events() const { return m_Events; }
    [[nodiscard]] Vec2 PointerPosition() const { return m_Position; }
    [[nodiscard]] bool IsHeld() const { return m_Held; }
    [[nodiscard]] bool WasPressed() const { return m_Pressed; }
    [[nodiscard]] bool WasReleased() const { return m_Released; }
    [[nodiscard]] bool WasBackPressed() const { return m_Back; }

private:
    std::vector<InputEvent> m_Queued, m_Events;
    Action m_BackInterceptor;
    Vec2 m_Position;
    bool m_Held = false, m_Pressed = false, m_Released = false, m_Back = false;
};
