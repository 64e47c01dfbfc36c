/*
 * Puts a record's characters on stage. Each update sends the previous slots back to the pool, pops
 * one for each character, and then polls m_List until no slot is in progress. The end callback is
 * stored before anything else, so that a record without characters can hide the layer and run it
 * at once.
 */
#include "story_engine/layers/ui_base_character.h"

#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"

#include <algorithm>

namespace Quillmoor {

REGISTER_COMPONENT(UIBaseCharacter);

void UIBaseCharacter::Initialization() {
    UIBaseVNLayer::Initialization();
    PoolManager::Instance().Create<UIBaseCharacterSlot>(m_CharacterSlotTemplate, 1);
}

void UIBaseCharacter::DisposeObject() {
    DisposeCharacterSlot();
    UIBaseVNLayer::DisposeObject();
}

void UIBaseCharacter::Hide() {
    UIBaseVNLayer::Hide();
    DisposeCharacterSlot();
}

void UIBaseCharacter::DisposeCharacterSlot() {
    GameManager::DisposeObjectList(m_List);
}

void UIBaseCharacter::UpdateUI(const std::vector<VNCharacterData>& data, int, Action endCallback) {
    TakeContinuation(std::move(endCallback));
    if (data.empty()) {
        Hide();
        return ExecuteEndCallback();
    }
    DisposeCharacterSlot();
    BeginDirection();
    // Depths count up from the panel's own: with the panel at 10, the first two slots receive 11
    // and 12.
    int depth = m_PanelOfCharacter->Depth();
    for (const VNCharacterData& character : data) {
        if (auto* slot = PoolManager::Instance().Pop<UIBaseCharacterSlot>(&GetNode())) {
            slot->UpdateUI(character, ++depth);
            m_List.emplace_back(slot);
        }
    }
    RunDirection(WaitForSlots());
}

Routine UIBaseCharacter::WaitForSlots() {
    co_await Until([&] { return std::ranges::none_of(m_List, &UIBaseCharacterSlot::IsProgress); });
}

void UIBaseCharacter::FinishDirection() {
    if (!EnableDirection())
        return;
    for (UIBaseCharacterSlot* slot : m_List)
        slot->FinishDirection();
    EndDirection();
}

} // namespace Quillmoor
