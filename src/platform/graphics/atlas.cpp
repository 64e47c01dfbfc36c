/*
 * Builds an atlas from a JSON file that maps sprite names to rectangles, loading their textures
 * through the same asset source. Loading is all or nothing: one missing texture rejects the atlas.
 * Lookups afterwards only read the finished map.
 */
#include "platform/graphics/atlas.h"

#include "base/log.h"
#include "base/record.h"

#include <algorithm>

namespace {

struct SpriteRecord {
    std::string texture;
    float x = 0, y = 0, w = 0, h = 0;
    std::vector<float> border;
};
BOOST_DESCRIBE_STRUCT(SpriteRecord, (), (texture, x, y, w, h, border))

} // namespace

std::shared_ptr<Atlas> Atlas::Load(AssetSource& source, const std::string& path) {
    const std::shared_ptr<Json> root = ParseJson(source.Read(path).value_or(""));
    const Json* const records = root ? FindMember(*root, "sprites") : nullptr;
    Sprites sprites;
    if (records) {
        ForEachChild(*records, [&](const std::string& name, const Json& child) {
            // The file's shared texture is the default, which a sprite's own entry can override.
            SpriteRecord record{.texture = MemberOr<std::string>(*root, "texture")};
            ReadJson(child, record);
            auto& [texture, x, y, w, h, border] = record;
            // Pads a short or absent border with zeros, so the four reads below stay in range.
            border.resize(4);
            // Textures are sought beside the atlas: "ui/a.asset" with "b.png" gives "ui/b.png".
            // Width and height become a far corner: x 10 and w 20 span 10 to 30.
            sprites[name] = {source.Load<Texture>(std::filesystem::path(path).replace_filename(texture).string()),
                             {{x, y}, {x + w, y + h}},
                             {border[0], border[1], border[2], border[3]}};
        });
    }
    if (!records || std::ranges::any_of(sprites, [](const auto& sprite) { return !sprite.second.texture; })) {
        Log::Error("The atlas {0} is damaged", path);
        return nullptr;
    }
    return std::make_shared<Atlas>(std::move(sprites));
}

// The atlas owns the result, so the pointer must not outlive it.
const AtlasSprite* Atlas::Find(std::string_view name) const {
    const auto found = m_Sprites.find(name);
    return found == m_Sprites.end() ? nullptr : &found->second;
}
