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
class Atlas : public Asset {
public:
    using Sprites = std::map<std::string, AtlasSprite, std::less<>>;

    static constexpr std::string_view kExtensions = ".asset";
    [[nodiscard]] static std::shared_ptr<Atlas> Load(AssetSource& source, const std::string& path);

    Atlas(std::shared_ptr<Texture> texture, Sprites sprites);

    Texture& GetTexture() const { return *m_Texture; }
    /// Null for a name that the atlas lacks.
    [[nodiscard]] const AtlasSprite* Find(std::string_view name) const;

private:
    std::shared_ptr<Texture> m_Texture;
    Sprites m_Sprites;
};
