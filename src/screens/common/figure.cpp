/*
 * Builds the record of a smiling character, with a given body or the costume worn, and gives the
 * slot back.
 */
#include "screens/common/figure.h"

#include "data/data_manager.h"

using Quillmoor::VNCharacterData;

VNCharacterData SmilingFigure(int characterIndex, int body) {
    return {.CODE = characterIndex, .BODY = body, .FACE = static_cast<int>(VNCharacterData::kFACE::Smile)};
}

VNCharacterData DressedFigure(int characterIndex) {
    return SmilingFigure(characterIndex, DataManager::Instance().GetUserCostumeState(characterIndex));
}

void DismissFigure(Ref<UISkeletonCharacterSlot>& slot) {
    // The reference is emptied before the slot is disposed of, so a second call does nothing.
    if (UISkeletonCharacterSlot* shown = std::exchange(slot, nullptr))
        shown->DisposeObject();
}
