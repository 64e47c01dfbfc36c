#pragma once

#include "platform/graphics/texture_stock.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

/// Hands draw lists to the graphics driver. A texture belongs to the first renderer that draws it.
class Renderer {
public:
    /// Null, with the reason in `error`, when the driver will not draw into the window.
    [[nodiscard]] static std::unique_ptr<Renderer> Create(SDL_Window* window, std::string& error);

    /// The program's one renderer without a display, started on first use. Null, with a logged error, when it cannot
    /// be.
    [[nodiscard]] static Renderer* Offscreen();

    /// The window's renderer while there is a window, and otherwise the one without a display.
    [[nodiscard]] static Renderer* InUse();

    ~Renderer();

    /// The window's size in real pixels.
    [[nodiscard]] ImageSize OutputSize() const;
    /// Draws the list into the window, with dark bars around its stage, and shows it.
    void Present(const DrawList& list);
    /// The same, unless the list's pictures still need painting: then they are painted on other threads, and it
    /// answers false and draws nothing until they are done. `painted` is called on such a thread when they are.
    [[nodiscard]] bool PresentWhenPainted(const DrawList& list, const Action& painted);
    [[nodiscard]] bool IsPainting() const { return m_Stock.IsPainting(); }
    /// Draws the same into memory.
    [[nodiscard]] Image Capture(const DrawList& list, ImageSize size);

private:
    explicit Renderer(SDL_Renderer* driver);

    /// The list's pictures must have been painted.
    void Draw(const DrawList& list);
    void Draw(const DrawList::Batch& batch);
    SDL_Texture* Upload(Texture& texture);

    static inline Renderer* s_Newest = nullptr;
    std::shared_ptr<SDL_Renderer> m_Driver;
    TextureStock m_Stock;
    std::vector<int> m_QuadIndices;
};
