/*
 * Looks up glyphs by face, id, size, outline and pen offset, and on a miss draws the glyph with
 * cairo and packs it into a shared texture page. `Get` measures the ink, rasterises just that
 * rectangle and hands the picture to `Store`, which fills the page in shelves from left to right.
 * The entries, the page and the shelf position are reset together, so `Get` adds its entry only
 * after `Store` has returned.
 */
#include "platform/graphics/glyph_cache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPageSide = 1024;

/// The pixels that the glyph may touch, and a clear one all round for the filter to read.
Rect InkBounds(const GlyphCache::Key& key) {
    const cairo_glyph_t glyph{key.id, 0, 0};
    cairo_text_extents_t extents{};
    cairo_scaled_font_glyph_extents(key.face, &glyph, 1, &extents);
    if (extents.width <= 0)
        return {};
    const float scale = key.size / TextLayout::kFaceSize;
    const Vec2 margin(key.outline + 1);
    const Vec2 corner = Vec2(extents.x_bearing, extents.y_bearing) * scale + Vec2{key.offsetX, 0};
    const Vec2 min = corner - margin;
    const Vec2 max = corner + Vec2(extents.width, extents.height) * scale + margin;
    // Rounding outwards covers the pixels touched only in part: from -1.3 to 7.2 becomes from -2
    // to 8, ten pixels.
    return {{std::floor(min.x), std::floor(min.y)}, {std::ceil(max.x), std::ceil(max.y)}};
}

Image Rasterize(const GlyphCache::Key& key, const Rect& bounds) {
    Image image(static_cast<int>(bounds.Size().x), static_cast<int>(bounds.Size().y));
    cairo_surface_t* const surface = cairo_image_surface_create(CAIRO_FORMAT_A8, image.Width(), image.Height());
    cairo_t* const canvas = cairo_create(surface);

    // The outline is taken at the face's own size and then scaled, so no other size of the font is ever loaded.
    const cairo_glyph_t glyph{key.id, 0, 0};
    cairo_set_scaled_font(canvas, key.face);
    cairo_glyph_path(canvas, &glyph, 1);
    cairo_path_t* const path = cairo_copy_path(canvas);
    cairo_new_path(canvas);
    const double scale = key.size / TextLayout::kFaceSize;
    // Cairo applies the later transform to the points first, so the path is scaled and then moved,
    // and the offset stays in output pixels.
    cairo_translate(canvas, key.offsetX - bounds.min.x, -bounds.min.y);
    cairo_scale(canvas, scale, scale);
    cairo_append_path(canvas, path);
    cairo_path_destroy(path);
    if (key.outline > 0) {
        // Only half of a stroke lies outside the path, hence the 2, and the division undoes the
        // canvas scale: an outline of 2 at scale 0.5 gives a width of 8, drawn 4 pixels wide.
        cairo_set_line_width(canvas, 2 * key.outline / scale);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(canvas);
    }
    cairo_fill(canvas);
    cairo_destroy(canvas);

    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface);
    for (int y = 0; y < image.Height(); ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < image.Width(); ++x)
            image.At(x, y) = {255, 255, 255, row[x]};
    }
    cairo_surface_destroy(surface);
    return image;
}

} // namespace

const GlyphCache::Entry& GlyphCache::Get(const Key& key) {
    if (const auto known = m_Entries.find(key); known != m_Entries.end())
        return known->second;

    const Rect bounds = InkBounds(key);
    // A glyph without ink, or too large for a page, gets an entry without a page. That is kept as
    // well, so the glyph is not measured again on the next call.
    const bool isDrawn = !bounds.IsEmpty() && std::max(bounds.Size().x, bounds.Size().y) <= kPageSide;
    Entry entry = isDrawn ? Store(Rasterize(key, bounds), bounds.min) : Entry{};
    return m_Entries[key] = std::move(entry);
}

GlyphCache::Entry GlyphCache::Store(Image image, Vec2 offset) {
    if (m_ShelfX + image.Width() > kPageSide) {
        m_ShelfY += m_ShelfHeight;
        m_ShelfX = m_ShelfHeight = 0;
    }
    // Clearing everything also sets the shelf back to the corner. An entry that was copied out
    // still holds the old page.
    if (!m_Page || m_ShelfY + image.Height() > kPageSide) {
        *this = {};
        m_Page = std::make_shared<Texture>("glyphs", ImageSize{kPageSide, kPageSide});
    }

    // Half of the clear edge is left out, so that the filter never reaches a neighbour.
    const Vec2 corner(m_ShelfX, m_ShelfY);
    const Rect source{corner + 0.5f, corner + Vec2(image.Width(), image.Height()) - 0.5f};
    m_ShelfHeight = std::max(m_ShelfHeight, image.Height());
    const int x = m_ShelfX;
    m_ShelfX += image.Width();
    m_Page->Write(std::move(image), x, m_ShelfY);
    return {m_Page, source, offset + 0.5f};
}
