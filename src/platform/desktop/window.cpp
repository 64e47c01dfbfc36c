#include "platform/desktop/window.h"

#include "base/format.h"
#include "base/text.h"
#include "platform/device/device.h"
#include "platform/host.h"
#include "platform/ui/text_field.h"
#include "platform/ui/view.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <malloc.h>

namespace {

constexpr ImageSize kSmallestWindow{180, 180};
constexpr int kTallestDefault = 1280;
/// A frame that took longer counts as this long, so that a stall skips no animation.
constexpr double kLongestFrame = 0.1;
/// Input is answered at once, but a moving mouse does not drive frames faster than this.
constexpr double kShortestFrame = 1.0 / 120;
constexpr double kUnfocusedNap = 1;
/// The longest wait between frames while nothing moves or is due. The hooks that keep their own time act this much
/// late at most, and no frame time is lost to `kLongestFrame`.
constexpr double kRestingNap = kLongestFrame * 0.9;
/// Left to itself, the allocator raises this to the largest picture freed, and keeps every thread's pictures' memory.
constexpr int kSmallestReturnedBlock = 128 << 10;

/// Goes on while the machine is suspended.
double RealSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

ImageSize DefaultSize() {
    SDL_Rect desktop{0, 0, 0, kTallestDefault};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int step = std::min(desktop.h * 9 / 10, kTallestDefault) / 16;
    return {step * 9, step * 16};
}

InputEvent::Key EditingKey(const SDL_Keysym& key) {
    using enum InputEvent::Key;
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Enter;
    case SDLK_BACKSPACE: return Backspace;
    case SDLK_DELETE: return Delete;
    case SDLK_LEFT: return Left;
    case SDLK_RIGHT: return Right;
    case SDLK_HOME: return Home;
    case SDLK_END: return End;
    default: return key.scancode == SDL_SCANCODE_V && (key.mod & KMOD_CTRL) ? Paste : None;
    }
}

std::optional<InputEvent> KeyEvent(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_ESCAPE)
        return event.repeat ? std::nullopt : std::optional(InputEvent{InputEvent::Kind::Back});
    const InputEvent::Key key = EditingKey(event.keysym);
    return key == InputEvent::Key::None ? std::nullopt
                                        : std::optional(InputEvent{.kind = InputEvent::Kind::Key, .key = key});
}

} // namespace

std::unique_ptr<Window> Window::Open(const Options& options, std::string& error) {
    mallopt(M_MMAP_THRESHOLD, kSmallestReturnedBlock);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL would fall back on a driver that shows nothing. The environment can still name any.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = Format("There is no display to open a window on: {0}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window);

    // Made for OpenGL from the start, or the renderer would have to make it a second time.
    const ImageSize size = options.size.value_or(DefaultSize());
    window->m_Window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    std::string reason = SDL_GetError();
    if (window->m_Window)
        window->m_Renderer = Renderer::Create(window->m_Window, reason);
    if (!window->m_Renderer) {
        error = Format("Cannot open the window: {0}", reason);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->m_Window, kSmallestWindow.width, kSmallestWindow.height);
    SDL_StopTextInput();
    window->m_List.SetLive(true);
    return window;
}

std::optional<ImageSize> Window::ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const ImageSize size{ParseInt(text.substr(0, cross)).value_or(0), ParseInt(text.substr(cross + 1)).value_or(0)};
    if (size.width < kSmallestWindow.width || size.height < kSmallestWindow.height ||
        std::max(size.width, size.height) > Image::kMaxSide)
        return std::nullopt;
    return size;
}

Window::~Window() {
    m_Renderer.reset();
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::ScreenSize() const {
    const ImageSize size = m_Renderer->OutputSize();
    return Vec2(size.width, size.height);
}

void Window::SetIcon(const Image& icon) {
    SDL_Surface* const surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32,
                                           icon.Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Window, surface);
    SDL_FreeSurface(surface);
}

void Window::Run(Host& host) {
    Scene& scene = Scene::Current();
    MainQueue& queue = MainQueue::Current();
    // Work posted from other threads wakes a resting loop.
    m_WakeEvent = SDL_RegisterEvents(1);
    if (m_WakeEvent != std::numeric_limits<std::uint32_t>::max()) {
        m_Waker = [type = m_WakeEvent] {
            SDL_Event event{};
            event.type = type;
            SDL_PushEvent(&event);
        };
    }
    queue.SetWaker(m_Waker);
    m_FrameStart = RealSeconds();
    while (!m_IsClosed && !Device::Current().IsQuitting()) {
        const double period = 1.0 / std::max(Screen::Current().targetFrameRate, 1);
        const double now = RealSeconds();
        const double elapsed = now - std::exchange(m_FrameStart, now);
        const double frameTime = std::min(elapsed, scene.HasFocus() ? kLongestFrame : period);
        scene.PassRealTime(elapsed - frameTime);
        scene.SetFocus(m_HasFocus);
        const std::uint64_t changes = scene.ChangeCount();
        host.Frame(static_cast<float>(frameTime));

        FollowGame();
        const bool isMoving = DrawIfChanged() || scene.ChangeCount() != changes || m_IsFingerDown;
        WaitForEvents(!m_HasFocus ? kUnfocusedNap
                      : isMoving  ? period
                                  : std::max(period, std::min(scene.TimeUntilDue(), kRestingNap)));
    }
    queue.SetWaker({});
}

void Window::WaitForEvents(double seconds) {
    m_IsFrameUrgent = false;
    for (SDL_Event event; !m_IsClosed;) {
        const double left = m_FrameStart + (m_IsFrameUrgent ? kShortestFrame : seconds) - RealSeconds();
        // Rounded up, so that what is due at the end is due when it wakes.
        if (!SDL_WaitEventTimeout(&event, static_cast<int>(std::max(std::ceil(left * 1000), 0.0))))
            return;
        Handle(event);
    }
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        m_IsClosed = true;
    } else if (event.type == m_WakeEvent) {
        // Without focus, posted work waits for the next nap's end, as frames do.
        m_IsFrameUrgent = m_IsFrameUrgent || m_HasFocus;
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindowEvent(event.window.event);
    } else if (std::optional<InputEvent> input = Translate(event); input && m_HasFocus) {
        m_IsFrameUrgent = true;
        Input::Current().Queue(std::move(*input));
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: m_HasFocus = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_HasFocus = false;
        // The button's release will go to another window. The finger is lifted off the stage, where it taps nothing.
        TouchRouter::Current().CancelTouch();
        if (std::exchange(m_IsFingerDown, false))
            Input::Current().Queue({InputEvent::Kind::Release, {-1, -1}});
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: m_NeedsRepaint = true; break;
    default: return;
    }
    m_IsFrameUrgent = true;
}

std::optional<InputEvent> Window::Translate(const SDL_Event& event) {
    using enum InputEvent::Kind;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
        const Vec2 point = ToScreen(event.button.x, event.button.y);
        if (event.button.button != SDL_BUTTON_LEFT || !View::Current().stage.Contains(point))
            return std::nullopt;
        m_IsFingerDown = m_HasFocus;
        return InputEvent{Press, point};
    }
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || !std::exchange(m_IsFingerDown, false))
            return std::nullopt;
        return InputEvent{Release, ToScreen(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
        return m_IsFingerDown ? std::optional(InputEvent{Move, ToScreen(event.motion.x, event.motion.y)})
                              : std::nullopt;
    case SDL_MOUSEWHEEL:
        return InputEvent{Wheel, ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_TEXTINPUT: return InputEvent{.kind = Text, .text = event.text.text};
    case SDL_TEXTEDITING: return InputEvent{.kind = Composition, .text = event.edit.text};
    case SDL_KEYDOWN: return KeyEvent(event.key);
    default: return std::nullopt;
    }
}

Affine Window::ScreenToWindow() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(m_Window, &width, &height);
    return View::Current().ScreenToOutput(Vec2(width, height));
}

Vec2 Window::ToScreen(int x, int y) const {
    return ScreenToWindow().Inverse().Apply(Vec2(x, y) + 0.5f);
}

void Window::FollowGame() {
    if (Screen::Current().neverSleep && m_HasFocus)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();

    const TextField* const field = TextField::Open();
    if (!field && SDL_IsTextInputActive())
        SDL_StopTextInput();
    if (!field)
        return;
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
    // The input method shows its candidates beside this.
    const Rect bounds =
        (ScreenToWindow() * View::Current().worldToScreen * field->GetNode().LocalToWorld()).Apply(field->Bounds());
    if (std::exchange(m_TypingBounds, bounds) != bounds) {
        const SDL_Rect rect{static_cast<int>(bounds.min.x), static_cast<int>(bounds.min.y),
                            static_cast<int>(bounds.Size().x), static_cast<int>(bounds.Size().y)};
        SDL_SetTextInputRect(&rect);
    }
}

bool Window::DrawIfChanged() {
    // The loop goes on while a frame's pictures are painted, and the frame is drawn again when they are.
    if (m_Renderer->IsPainting())
        return true;
    if (!std::exchange(m_NeedsRepaint, false) && !Canvas::Current().NeedsDrawing())
        return false;
    Canvas::Current().Draw(m_List, m_Renderer->OutputSize());
    if (!m_Renderer->PresentWhenPainted(m_List, m_Waker))
        m_NeedsRepaint = true;
    return true;
}
