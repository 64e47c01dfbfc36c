#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/graphics/text_layout.h"

/// A text layout as quads, rasterised for one window scale.
class TextMesh {
public:
    struct Paint {
        Color color;
        bool followsTags = true;  ///< False for an outline or a shadow, which has one colour.
        std::size_t characters{}; ///< How many of the first characters are shown.
    };

    TextMesh() = default;
    /// `outline`, in design pixels, fattens every glyph.
    TextMesh(const TextLayout& layout, float pixelsPerUnit, float outline = 0);

    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    /// Draws with the layout's origin at `origin`, moved to the nearest whole pixel so that the text is sharp.
    void Draw(DrawList& list, Vec2 origin, const Paint& paint) const;

private:
    struct Quad {
        std::shared_ptr<Texture> page; ///< Null for an underline or a strike.
        Rect place;
        Rect source;
        std::size_t character;
        std::optional<Color> color;
    };

    void AddRule(const TextLayout::Glyph& glyph, float drop, float size);

    std::vector<Quad> m_Quads;
    float m_PixelsPerUnit = 0;
};
