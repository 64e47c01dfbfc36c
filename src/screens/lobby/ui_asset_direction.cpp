/*
 * Shows an item's picture with an amount, and returns to the pool when disposed of.
 */
#include "screens/lobby/ui_asset_direction.h"

#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "story/art/sprite_manager.h"

REGISTER_COMPONENT(UIAssetDirection);

void UIAssetDirection::UpdateUI(int itemCode, int qty) {
    SpriteManager::Instance().UpdateItem(*m_SpriteOfItem, itemCode);
    m_LabelOfQty->SetText(std::to_string(qty));
    // Comes last, so that a reused object does not appear with its previous item.
    Show();
}

void UIAssetDirection::DisposeObject() {
    Quillmoor::PoolManager::Instance().Push<UIAssetDirection>(this);
}
