/*
 * Shows a puzzle piece with its number, and goes back to the pool when disposed of.
 */
#include "screens/diary/ui_puzzle_slot.h"

#include "data/data_manager.h"
#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "story/art/sprite_manager.h"

REGISTER_COMPONENT(UIPuzzleSlot);

void UIPuzzleSlot::UpdateUI(int itemCode, int number) {
    SpriteManager::Instance().UpdateItem(*m_SpriteOfPiece, itemCode);
    // The colour is set in both cases, since a reused slot may still be dimmed from its last
    // piece.
    m_SpriteOfPiece->SetColor(DataManager::Instance().HasItemQty(itemCode, 1, false) ? Color{} : kDISABLE_COLOR);
    m_LabelOfNumber->SetText(std::to_string(number));
}

void UIPuzzleSlot::DisposeObject() {
    Quillmoor::PoolManager::Instance().Push<UIPuzzleSlot>(this);
}
