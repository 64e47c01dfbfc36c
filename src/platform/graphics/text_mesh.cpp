/*
 * Turns a finished text layout into quads once, for one scale, so that drawing only replays them.
 * The constructor rounds glyph positions in output pixels, fetches each glyph from the shared
 * cache, and stores the result in design pixels. Underlines and strikes follow as quads without a
 * page. `Draw` then filters by character and chooses colours, leaving the mesh unchanged.
 */
#include "platform/graphics/text_mesh.h"

#include "base/per_run.h"
#include "platform/graphics/glyph_cache.h"

#include <algorithm>
#include <cmath>

namespace {

/// Small text is placed to a third of a pixel, which keeps its spacing even.
constexpr float kLargestSubpixelSize = 32;
constexpr float kSubpixelSteps = 3;

// In font sizes, down from the baseline.
constexpr float kUnderlineDrop = 0.12f;
// Negative, since the drop is added to a y that grows downwards: at size 50 the strike starts 16
// pixels above the baseline.
constexpr float kStrikeDrop = -0.32f;
constexpr float kRuleThickness = 0.06f;

PerRun<GlyphCache> s_Glyphs;

/// From output pixels, y down, to design pixels, y up.
Rect ToUnits(Vec2 topLeft, Vec2 size, float pixelsPerUnit) {
    // The lower edge comes first once y is flipped: top left (10, 20) and size (4, 6) at 2 pixels
    // per unit give (5, -13) to (7, -10).
    return {Vec2{topLeft.x, -topLeft.y - size.y} / pixelsPerUnit, Vec2{topLeft.x + size.x, -topLeft.y} / pixelsPerUnit};
}

} // namespace

TextMesh::TextMesh(const TextLayout& layout, float pixelsPerUnit, float outline) : m_PixelsPerUnit(pixelsPerUnit) {
    const float size = static_cast<float>(layout.FontSize()) * pixelsPerUnit;
    const float steps = size <= kLargestSubpixelSize ? kSubpixelSteps : 1;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // With three steps, x = 10.4 pixels becomes step 31: the pen stands at 10 and the glyph is
        // rasterised a third of a pixel to the right. Large text has one step, so its fraction is
        // 0.
        const float step = std::round(glyph.position.x * pixelsPerUnit * steps);
        const Vec2 pen{std::floor(step / steps), std::round(glyph.position.y * pixelsPerUnit)};
        const auto& [page, source, offset] =
            s_Glyphs->Get({glyph.face, glyph.id, size, outline * pixelsPerUnit, (step - pen.x * steps) / steps});
        // A glyph without a page is skipped, because a null page marks a rule.
        if (page) {
            m_Quads.push_back({page, ToUnits(pen + offset, source.Size(), pixelsPerUnit), source, glyph.character,
                               glyph.style.color});
        }
    }
    // A second pass, so that rules come after the glyphs in the list.
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (glyph.style.underline)
            AddRule(glyph, kUnderlineDrop, size);
        if (glyph.style.strike)
            AddRule(glyph, kStrikeDrop, size);
    }
}

void TextMesh::AddRule(const TextLayout::Glyph& glyph, float drop, float size) {
    const Vec2 start = glyph.position * m_PixelsPerUnit;
    const Vec2 topLeft{std::round(start.x), std::round(start.y + drop * size)};
    // The right end is rounded by itself, not the width, so that rules of adjoining glyphs meet.
    // From 10.4 with an advance of 5.3 it runs from 10 to 16.
    const float right = std::round(start.x + glyph.advance * m_PixelsPerUnit);
    // At size 8 the thickness of 0.48 would round to nothing, hence the minimum of one pixel.
    const Vec2 extent{right - topLeft.x, std::max(std::round(kRuleThickness * size), 1.f)};
    m_Quads.push_back({nullptr, ToUnits(topLeft, extent, m_PixelsPerUnit), {}, glyph.character, glyph.style.color});
}

void TextMesh::Draw(DrawList& list, Vec2 origin, const Paint& paint) const {
    const DrawList::State outer = list.CurrentState();
    DrawList::State snapped = outer;
    const Vec2 pixel = outer.transform.Apply(origin);
    // Rounded after the outer transform, as a whole design pixel need not fall on a whole output
    // pixel.
    snapped.transform.origin = {std::round(pixel.x), std::round(pixel.y)};
    list.SetState(snapped);
    for (const Quad& quad : m_Quads) {
        // A rule carries its glyph's index, so both appear together; a count of 0 shows nothing.
        if (quad.character < paint.characters)
            list.AddQuad(quad.page.get(), quad.place, quad.source,
                         paint.followsTags && quad.color ? *quad.color : paint.color);
    }
    list.SetState(outer);
}
