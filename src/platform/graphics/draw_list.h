#pragma once

#include "base/vectors.h"
#include "platform/graphics/texture.h"

#include <array>
#include <span>
#include <vector>

enum class Blend { Normal, Additive };

/// One frame's quads, back to front, gathered into as few draw calls as their overlaps allow. It holds plain pointers
/// to textures, so it is drawn before the scene moves on.
class DrawList {
public:
    /// In output pixels, y down, with premultiplied colour.
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    /// One draw call: four vertices to a quad.
    struct Batch {
        Texture* texture = nullptr;
        bool isOpaque = false;
        Rect clip;
        Rect bounds;
        std::vector<Vertex> vertices;
    };

    /// How the quads that follow are placed. It is set for each widget before the widget draws.
    struct State {
        Affine transform; ///< From the widget's own space to output pixels.
        Color tint;       ///< Multiplies each quad's colour.
        Rect clip;        ///< In whole output pixels.
    };

    /// Empties the list for a frame that fills `stage`, given in output pixels.
    void Begin(const Rect& stage, float pixelsPerUnit);

    /// A list for a window, which would rather show a frame late than stop the loop to wait for its pictures.
    [[nodiscard]] bool IsLive() const { return m_IsLive; }
    void SetLive(bool isLive) { m_IsLive = isLive; }
    /// Whether every picture was ready when the list was made. A live list that is not is made again later.
    [[nodiscard]] bool IsComplete() const { return m_IsComplete; }
    /// For a widget of a live list whose picture is still on its way.
    void AwaitPicture() { m_IsComplete = false; }

    const Rect& Stage() const { return m_Stage; }
    /// Output pixels to a design pixel.
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    const State& CurrentState() const { return m_State; }
    void SetState(const State& state) { m_State = state; }
    /// Whether anything in `place` could show. Quads are culled anyway; this spares the work of making them.
    [[nodiscard]] bool Reaches(const Rect& place) const;

    /// Shows `source`, in texture pixels from the top left, upright in `place`. Swapping the edges of `place` mirrors
    /// it. Without a texture the quad is plain colour.
    void AddQuad(Texture* texture, const Rect& place, const Rect& source, Color color = {},
                 Blend blend = Blend::Normal);
    /// The same, with `place` mapped through `local` first: a bone, a particle.
    void AddQuad(Texture* texture, const Affine& local, const Rect& place, const Rect& source, Color color = {},
                 Blend blend = Blend::Normal);

    std::span<const Batch> Batches() const { return {m_Batches.data(), m_BatchCount}; }

private:
    void Add(Texture* texture, const Affine& toPixels, const Rect& place, const Rect& source, Color color, Blend blend);
    Batch& BatchFor(Texture* texture, bool isOpaque, const Rect& bounds);

    Rect m_Stage;
    float m_PixelsPerUnit = 1;
    State m_State;
    std::vector<Batch> m_Batches; ///< Those past the count are kept for their memory.
    std::size_t m_BatchCount = 0;
    bool m_IsLive = false;
    bool m_IsComplete = true;
};
