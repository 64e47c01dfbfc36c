/*
 * Draws the story's characters with one skeleton slot for each character code. The slots come from
 * the pool at the start, are shown or hidden as records arrive, and go back to the pool at
 * disposal.
 */
#include "story/skeleton/ui_skeleton_character.h"

#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"
#include "story/skeleton/ui_skeleton_character_slot.h"

#include <algorithm>

using namespace Quillmoor;

REGISTER_COMPONENT(UISkeletonCharacter);

void UISkeletonCharacter::Initialization() {
    // Not the character base's, which would fill the pool of the picture slots with skeletons.
    UIBaseVNLayer::Initialization();
    PoolManager& pools = PoolManager::Instance();
    pools.Create<UISkeletonCharacterSlot>(m_CharacterSlotTemplate, 1);
    for (int code = 1; code <= kLastCode; ++code) {
        // When the pool gives no slot, the code gets no entry, and UpdateUI later passes over its
        // records.
        if (auto* slot = pools.Pop<UISkeletonCharacterSlot>(&GetNode())) {
            m_SkeletonCharacterSlot[code] = slot;
            // A record with only a code is enough to load the skeleton ahead of its first scene.
            slot->UpdateUI({.CODE = code}, 0);
            slot->Hide();
        }
    }
}

void UISkeletonCharacter::UpdateUI(const std::vector<VNCharacterData>& data, int, Action endCallback) {
    TakeContinuation(std::move(endCallback));
    if (data.empty()) {
        Hide();
        return ExecuteEndCallback();
    }
    BeginDirection();
    for (const auto& [code, slot] : m_SkeletonCharacterSlot) {
        if (std::ranges::count(data, code, &VNCharacterData::CODE) == 0)
            slot->Hide();
    }
    // Depth grows only for records that have a slot: codes 3, 12 and 5 put 3 at depth 0 and 5 at
    // depth 1.
    for (int depth = 0; const VNCharacterData& character : data) {
        if (const auto found = m_SkeletonCharacterSlot.find(character.CODE); found != m_SkeletonCharacterSlot.end())
            found->second->UpdateUI(character, depth++);
    }
    EndDirection();
}

void UISkeletonCharacter::FinishDirection() {
    for (const auto& [code, slot] : m_SkeletonCharacterSlot)
        slot->FinishDirection();
    UIBaseCharacter::FinishDirection();
}

void UISkeletonCharacter::Hide() {
    for (const auto& [code, slot] : m_SkeletonCharacterSlot) {
        // Restores opacity and scale, so that a slot does not come back faded or resized.
        slot->InitializeDirection();
        slot->Hide();
    }
}

void UISkeletonCharacter::DisposeObject() {
    UIBaseCharacter::DisposeObject();
    // The map is emptied first, so the layer keeps no reference to a slot that the pool may hand
    // out again.
    for (const auto& [code, slot] : std::exchange(m_SkeletonCharacterSlot, {}))
        slot->DisposeObject();
}
