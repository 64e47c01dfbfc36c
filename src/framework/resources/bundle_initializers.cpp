/*
 * Each component loads one asset from a bundle as it is created, gives it to its widget and
 * destroys itself. The bundle has to be available by then, as nothing here tries again.
 */
#include "framework/resources/bundle_initializers.h"

#include "framework/resources/resource_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"

namespace Quillmoor {

REGISTER_COMPONENT(BundleSpriteInitializer);
REGISTER_COMPONENT(BundleTextureInitializer);

void BundleSpriteInitializer::OnCreate() {
    Sprite* sprite = m_Sprite ? m_Sprite.Get() : GetNode().Get<Sprite>();
    // Without a sprite the component does nothing and stays on its node.
    if (!sprite)
        return;
    // The path and the name are joined as they stand, so `m_Path` needs its own closing slash.
    sprite->SetAtlas(ResourceManager::Instance().LoadBundleAtlas(m_BundleName, m_Path + m_AtlasName, ".asset"));
    sprite->SetSpriteName(m_SpriteName);
    Destroy();
}

void BundleTextureInitializer::OnCreate() {
    TextureWidget* widget = m_Texture ? m_Texture.Get() : GetNode().Get<TextureWidget>();
    if (!widget)
        return;
    widget->SetTexture(
        ResourceManager::Instance().LoadBundle<Texture>(m_BundleName, m_TexturePath + m_TextureName, ".png"));
    Destroy();
}

} // namespace Quillmoor
