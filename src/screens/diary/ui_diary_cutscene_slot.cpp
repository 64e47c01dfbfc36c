/*
 * Fills one gallery row cell by cell with cutscene pictures, and hides the cells again before the
 * row goes back to its pool.
 */
#include "screens/diary/ui_diary_cutscene_slot.h"

#include "data/data_manager.h"
#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/sprite.h"
#include "story/art/sprite_manager.h"

REGISTER_COMPONENT(UIDiaryCutsceneSlot);

void UIDiaryCutsceneSlot::UpdateUI(std::size_t cell, int cutscene) {
    // Cutscene 1 is looked up as item 800 (1 + 799), and one copy is enough.
    const bool isHeld = DataManager::Instance().HasItemQty(cutscene + kItemCodeOffset, 1, false);
    m_ListofSlot.at(cell)->SetActive(true);
    SpriteManager::Instance().UpdateDiaryCutSceneIllust(*m_ListOfSprite.at(cell), cutscene, isHeld);
}

void UIDiaryCutsceneSlot::DisposeObject() {
    // A reused row may be filled with fewer cells, and the rest must stay hidden.
    for (Node* cell : m_ListofSlot)
        cell->SetActive(false);
    Quillmoor::PoolManager::Instance().Push<UIDiaryCutsceneSlot>(this);
}
