#pragma once

#include "base/vectors.h"
#include "platform/graphics/texture.h"

#include <map>
#include <memory>
#include <string>

/// Widths along the four edges of a rectangle.
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Margins&) const = default;
};

struct AtlasSprite {
    Rect source;    ///< In texture pixels, from the top left.
    Margins border; ///< The edges that keep their width when the sprite is resized.
};

/// Many small pictures on one texture, by name.
class Atlas {
public:
    using Sprites = std::map<std::string, AtlasSprite, std::less<>>;

    Atlas(std::string name, std::shared_ptr<Texture> texture, Sprites sprites);

    const std::string& Name() const { return m_Name; }
    Texture& GetTexture() const { return *m_Texture; }
    /// Null for a name that the atlas lacks.
    [[nodiscard]] const AtlasSprite* Find(std::string_view name) const;

private:
    std::string m_Name;
    std::shared_ptr<Texture> m_Texture;
    Sprites m_Sprites;
};
