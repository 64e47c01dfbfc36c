#pragma once

#include "platform/graphics/renderer.h"

#include <cstdint>
#include <memory>
#include <optional>

class Host;
struct InputEvent;
union SDL_Event;

/// The desktop window that stands for the phone, and the loop that runs a host in it in real time. The mouse is the
/// finger and Escape the back key. It must outlive the host.
class Window {
public:
    struct Options {
        std::string title;
        /// By default 9:16, as large as fits the desktop.
        std::optional<ImageSize> size;
    };

    /// Null, with a line for the player in `error`, when there is no display to draw on.
    [[nodiscard]] static std::unique_ptr<Window> Open(const Options& options, std::string& error);
    /// Reads "540x960". Empty for anything else, and for a size that no window can have.
    [[nodiscard]] static std::optional<ImageSize> ParseSize(std::string_view text);
    ~Window();

    /// The size in real pixels, for `HostOptions::screenSize`.
    [[nodiscard]] Vec2 ScreenSize() const;
    void SetIcon(const Image& icon);

    /// Returns when the window is closed or the game quits. Draws only when something has changed, and sleeps between
    /// frames.
    void Run(Host& host);

private:
    Window() = default;

    /// Waits until that long after the frame began, or less when input has come.
    void WaitForEvents(double seconds);
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    [[nodiscard]] std::optional<InputEvent> Translate(const SDL_Event& event);
    [[nodiscard]] Affine ScreenToWindow() const;
    [[nodiscard]] Vec2 ToScreen(int x, int y) const;
    void FollowGame();
    /// Answers whether it drew.
    bool DrawIfChanged();

    SDL_Window* m_Window = nullptr;
    std::unique_ptr<Renderer> m_Renderer;
    DrawList m_List;
    bool m_NeedsRepaint = false;
    bool m_IsClosed = false;
    bool m_HasFocus = true;
    bool m_IsFrameUrgent = false;
    bool m_IsFingerDown = false;
    double m_FrameStart = 0;
    std::uint32_t m_WakeEvent = 0;
    /// Wakes a resting loop from any thread.
    Action m_Waker;
    Rect m_TypingBounds;
};
