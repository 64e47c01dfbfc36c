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
    std::shared_ptr<Texture> texture;
    Rect source;    ///< In texture pixels, from the top left.
    Margins border; ///< The edges that keep their width when the sprite is resized.
};

/// Many small pictures on one texture, by name. A large picture has a texture of its own.
class Atlas : public Asset {
public:
    using Sprites = std::map<std::string, AtlasSprite, std::less<>>;

    static constexpr std::string_view kExtensions = ".asset";
    [[nodiscard]] static std::shared_ptr<Atlas> Load(AssetSource& source, const std::string& path);

    explicit Atlas(Sprites sprites) : m_Sprites(std::move(sprites)) {}

    /// Null for a name that the atlas lacks.
    [[nodiscard]] const AtlasSprite* Find(std::string_view name) const;

private:
    Sprites m_Sprites;
};
