#include "platform/graphics/atlas.h"

#include "base/log.h"
#include "base/record.h"

namespace {

struct SpriteRecord {
    float x = 0, y = 0, w = 0, h = 0;
    std::vector<float> border;
};
BOOST_DESCRIBE_STRUCT(SpriteRecord, (), (x, y, w, h, border))

Atlas::Sprites ReadSprites(const Json& node) {
    Atlas::Sprites sprites;
    ForEachChild(node, [&](const std::string& name, const Json& child) {
        SpriteRecord record;
        ReadJson(child, record);
        auto& [x, y, w, h, border] = record;
        border.resize(4);
        sprites[name] = {{{x, y}, {x + w, y + h}}, {border[0], border[1], border[2], border[3]}};
    });
    return sprites;
}

} // namespace

std::shared_ptr<Atlas> Atlas::Load(AssetSource& source, const std::string& path) {
    const std::shared_ptr<Json> root = ParseJson(source.Read(path).value_or(""));
    const Json* const textureName = root ? FindMember(*root, "texture") : nullptr;
    const Json* const sprites = root ? FindMember(*root, "sprites") : nullptr;
    std::shared_ptr<Texture> texture;
    if (std::string file; textureName && sprites && ReadJson(*textureName, file))
        texture = source.Load<Texture>(std::filesystem::path(path).replace_filename(file).string());
    if (!texture) {
        Log::Error("The atlas {0} is damaged", path);
        return nullptr;
    }
    return std::make_shared<Atlas>(std::move(texture), ReadSprites(*sprites));
}

Atlas::Atlas(std::shared_ptr<Texture> texture, Sprites sprites)
    : m_Texture(std::move(texture)), m_Sprites(std::move(sprites)) {}

const AtlasSprite* Atlas::Find(std::string_view name) const {
    const auto found = m_Sprites.find(name);
    return found == m_Sprites.end() ? nullptr : &found->second;
}
