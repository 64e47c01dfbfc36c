#pragma once

#include "story/skeleton/ui_skeleton_character_slot.h"

// A character who stands on a screen outside the story, in a pooled skeleton slot.

/// `body` is as in a story record.
[[nodiscard]] Quillmoor::VNCharacterData SmilingFigure(int characterIndex, int body);
/// The same, in the costume that the player has put on the character.
[[nodiscard]] Quillmoor::VNCharacterData DressedFigure(int characterIndex);
/// Returns the slot, if there is one, to its pool.
void DismissFigure(Ref<UISkeletonCharacterSlot>& slot);
