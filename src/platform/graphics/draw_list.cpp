/*
 * Collects a frame's quads as premultiplied vertices and groups them into batches without changing
 * what overlaps what. Begin resets the list, SetState places the quads that follow, and AddQuad
 * transforms, culls and files each one. A quad may join an earlier batch only if it overlaps none
 * of the batches it passes. A large opaque quad that fills the stage discards everything beneath
 * it.
 */
#include "platform/graphics/draw_list.h"

#include <algorithm>

namespace {

/// How many batches a quad may pass on its way back to one that it can join.
constexpr std::size_t kLookBack = 12;
/// Below this many square pixels, a draw call of its own costs more than the blending that it saves.
constexpr float kSmallestUnblendedArea = 128 * 128;

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons: rectangles that merely share an edge do not overlap, so neighbours can
    // still be batched.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Covers(const Rect& outer, const Rect& inner) {
    // An edge at 0.4 still covers the first pixel, whose centre is at 0.5.
    constexpr float kSlack = 0.5f; // pixels are filled by their centres
    return outer.min.x < inner.min.x + kSlack && outer.min.y < inner.min.y + kSlack &&
           outer.max.x > inner.max.x - kSlack && outer.max.y > inner.max.y - kSlack;
}

void Include(Rect& bounds, Vec2 point) {
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
}

/// Additive light is premultiplied colour that hides nothing, so both blends share their batches.
Pixel Premultiplied(Color color, Blend blend) {
    const float alpha = std::min(color.a, 1.f) * 255;
    // Half-transparent white becomes 128 in each channel; its alpha is 128 when Normal and 0 when
    // Additive.
    const auto byte = [alpha](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

} // namespace

void DrawList::Begin(const Rect& stage, float pixelsPerUnit) {
    m_Stage = stage;
    m_PixelsPerUnit = pixelsPerUnit;
    m_State = {.clip = stage};
    // Only the count is reset, so the batches keep their vertex memory for this frame.
    m_BatchCount = 0;
    m_IsComplete = true;
}

bool DrawList::Reaches(const Rect& place) const {
    return Overlap(m_State.transform.Apply(place), m_State.clip);
}

void DrawList::AddQuad(Texture* texture, const Rect& place, const Rect& source, Color color, Blend blend) {
    Add(texture, m_State.transform, place, source, color, blend);
}

void DrawList::AddQuad(Texture* texture, const Affine& local, const Rect& place, const Rect& source, Color color,
                       Blend blend) {
    // The local map applies first, then the widget's transform.
    Add(texture, m_State.transform * local, place, source, color, blend);
}

void DrawList::Add(Texture* texture, const Affine& toPixels, const Rect& place, const Rect& source, Color color,
                   Blend blend) {
    color = color * m_State.tint;
    // Each corner is mapped by itself, so that quads that share an edge share it exactly.
    const std::array corners{toPixels.Apply(Vec2{place.min.x, place.max.y}), toPixels.Apply(place.max),
                             toPixels.Apply(Vec2{place.max.x, place.min.y}), toPixels.Apply(place.min)};
    Rect bounds{corners[0], corners[0]};
    for (const Vec2& corner : corners)
        Include(bounds, corner);
    if (color.a <= 0 || bounds.IsEmpty() || !Overlap(bounds, m_State.clip))
        return;

    const Pixel pixel = Premultiplied(color, blend);
    // Additive quads have alpha 0 and so never count as opaque. The tint is already in the colour,
    // so a fading widget is blended too.
    const bool isOpaque = pixel.a == 255 && bounds.Size().x * bounds.Size().y >= kSmallestUnblendedArea &&
                          (!texture || texture->IsOpaque());
    // The bounds of a rotated quad are larger than the quad, so they would not prove that it
    // covers the stage.
    const bool isUpright = toPixels.x.y == 0 && toPixels.y.x == 0;
    // The clip must cover the stage as well, or earlier quads would still show outside it.
    if (isOpaque && isUpright && Covers(bounds, m_Stage) && Covers(m_State.clip, m_Stage))
        m_BatchCount = 0;

    Batch& batch = BatchFor(texture, isOpaque, bounds);
    Include(batch.bounds, bounds.min);
    Include(batch.bounds, bounds.max);
    const Rect uv = texture ? Rect{source.min / texture->Size(), source.max / texture->Size()} : Rect{};
    // The corner with the greatest y in widget space takes the top of the source, since texture
    // rows run downwards.
    const std::array quad{Vertex{corners[0], pixel, uv.min}, Vertex{corners[1], pixel, {uv.max.x, uv.min.y}},
                          Vertex{corners[2], pixel, uv.max}, Vertex{corners[3], pixel, {uv.min.x, uv.max.y}}};
    batch.vertices.insert(batch.vertices.end(), quad.begin(), quad.end());
}

DrawList::Batch& DrawList::BatchFor(Texture* texture, bool isOpaque, const Rect& bounds) {
    // Searches from the newest batch back. With quads A, B, C where A and C share a texture, C
    // joins A's batch if it is clear of B; if it touches B, it needs a new batch, or B would cover
    // it.
    for (std::size_t back = 1; back <= std::min(m_BatchCount, kLookBack); ++back) {
        Batch& batch = m_Batches[m_BatchCount - back];
        if (batch.texture == texture && batch.isOpaque == isOpaque && batch.clip == m_State.clip)
            return batch;
        if (Overlap(batch.bounds, bounds))
            break;
    }

    // Growing the vector may move the batches, so a returned reference holds only until the next
    // call.
    if (m_BatchCount == m_Batches.size())
        m_Batches.emplace_back();
    Batch& batch = m_Batches[m_BatchCount++];
    batch.texture = texture;
    batch.isOpaque = isOpaque;
    batch.clip = m_State.clip;
    batch.bounds = bounds;
    // Clearing keeps the capacity left from earlier use.
    batch.vertices.clear();
    return batch;
}
