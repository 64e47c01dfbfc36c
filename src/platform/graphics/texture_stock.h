#pragma once

#include "base/event.h"
#include "platform/graphics/draw_list.h"

#include <future>
#include <list>

/// Decides which pictures are held as pixels: those of the frame being drawn, and a few that were shown just before.
/// The others are painted again when they come back.
class TextureStock {
public:
    TextureStock() = default;
    TextureStock(const TextureStock&) = delete;
    TextureStock& operator=(const TextureStock&) = delete;
    /// Waits for the pictures being painted.
    ~TextureStock();

    /// Makes room, and paints what the list needs, side by side.
    void Prepare(const DrawList& list);

    /// The same for a frame that would rather come late than stop the loop: the pictures that the list needs are
    /// painted on other threads, and it answers false until they are. Meanwhile nothing may be drawn with this stock,
    /// and the list is made again once they are done. `painted` is called on the painting thread when it is done.
    [[nodiscard]] bool PrepareWithoutWaiting(const DrawList& list, const Action& painted);
    [[nodiscard]] bool IsPainting() const;
    void WaitForPainting() const;

private:
    /// Holds what the list shows and lets go of what it no longer needs. Answers those still to be painted, the
    /// largest first.
    std::vector<std::shared_ptr<Texture>> Hold(const DrawList& list);
    /// Paints each of `m_BeingPainted` into its place in `m_Paintings`, side by side. The calling thread paints too,
    /// whatever no other has taken yet.
    void PaintAll();
    /// Hangs what the other threads painted.
    void FinishPainting();

    /// The most recently shown first.
    std::list<std::weak_ptr<Texture>> m_Held;
    /// Only the painting threads touch these while `m_Painting` runs.
    std::vector<std::shared_ptr<Texture>> m_BeingPainted;
    std::vector<Texture::Painting> m_Paintings;
    std::future<void> m_Painting;
    int m_LateFrames = 0;
};
