#pragma once

#include "platform/graphics/text_layout.h"
#include "platform/graphics/texture.h"

#include <map>
#include <memory>

/// Rasterised glyphs on a shared texture page, so that all text can go in one draw call. When the page is full the
/// cache starts again on a new one; the old page lives on while some text still shows from it.
class GlyphCache {
public:
    /// Sizes are in output pixels.
    struct Key {
        FontFace* face;
        unsigned id;
        float size;
        float outline;
        float offsetX; ///< How far into its pixel the pen stands.

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        std::shared_ptr<Texture> page; ///< Null for a glyph without ink.
        Rect source;
        Vec2 offset; ///< From the pen's pixel to the top left of `source`, y down.
    };

    /// Valid until the next call.
    [[nodiscard]] const Entry& Get(const Key& key);

private:
    Entry Store(Image image, Vec2 offset);

    std::map<Key, Entry> m_Entries;
    std::shared_ptr<Texture> m_Page;
    int m_ShelfX = 0;
    int m_ShelfY = 0;
    int m_ShelfHeight = 0;
};
