#pragma once

#include "framework/objects/q_object.h"

class Sprite;
class TextureWidget;

namespace Quillmoor {

/// Gives a sprite, by default that of its own node, a picture from a bundle's atlas. Then it removes itself.
class BundleSpriteInitializer final : public QObject {
    void OnCreate() override;

    OptionalRef<Sprite> m_Sprite;
    std::string m_BundleName = "Atlas", m_Path = "Atlas/", m_AtlasName, m_SpriteName;

    BOOST_DESCRIBE_CLASS(BundleSpriteInitializer, (QObject), (), (),
                         (m_Sprite, m_BundleName, m_Path, m_AtlasName, m_SpriteName))
};

/// Gives a texture widget, by default that of its own node, a picture from a bundle. Then it removes itself.
class BundleTextureInitializer final : public QObject {
    void OnCreate() override;

    OptionalRef<TextureWidget> m_Texture;
    std::string m_BundleName, m_TextureName, m_TexturePath;

    BOOST_DESCRIBE_CLASS(BundleTextureInitializer, (QObject), (), (),
                         (m_Texture, m_BundleName, m_TextureName, m_TexturePath))
};

} // namespace Quillmoor
