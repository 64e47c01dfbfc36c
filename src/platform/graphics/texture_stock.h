#pragma once

#include "platform/graphics/draw_list.h"

#include <list>

/// Decides which pictures are held as pixels: those of the frame being drawn, and a few that were shown just before.
/// The others are painted again when they come back.
class TextureStock {
public:
    /// Makes room, and paints what the list needs, each picture on a thread of its own.
    void Prepare(const DrawList& list);

private:
    /// The most recently shown first.
    std::list<std::weak_ptr<Texture>> m_Held;
};
