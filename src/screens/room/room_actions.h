#pragma once

#include "platform/scene/node.h"

class UISkeletonCharacterSlot;

/// What the room pane and its two pop-ups have in common.
namespace RoomActions {

/// Takes a slot from its pool and shows that character in it, smiling. `body` is as in a story record.
[[nodiscard]] UISkeletonCharacterSlot* ShowCompanion(Node& parent, int characterIndex, int body);
/// Returns the slot, if there is one, to its pool.
void DismissCompanion(Ref<UISkeletonCharacterSlot>& slot);

/// Skips the special episode. When the server agrees, runs `onSkipped` and returns to the lobby's pane.
void StayAlone(Action onSkipped = {});

/// Refuses a touch on something that the prologue, or else a later episode, unlocks.
void RefuseAsLocked(bool isUnlockedByPrologue);

} // namespace RoomActions
