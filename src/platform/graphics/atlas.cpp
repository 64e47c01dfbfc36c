#include "platform/graphics/atlas.h"

Atlas::Atlas(std::string name, std::shared_ptr<Texture> texture, Sprites sprites)
    : m_Name(std::move(name)), m_Texture(std::move(texture)), m_Sprites(std::move(sprites)) {}

const AtlasSprite* Atlas::Find(std::string_view name) const {
    const auto found = m_Sprites.find(name);
    return found == m_Sprites.end() ? nullptr : &found->second;
}
