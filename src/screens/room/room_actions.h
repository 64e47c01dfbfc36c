#pragma once

#include "platform/scene/node.h"

class UISkeletonCharacterSlot;

/// What the room pane and its two pop-ups have in common.
namespace RoomActions {

/// Takes a slot from its pool and shows that character in it, smiling. `body` is as in a story record.
[[nodiscard]] UISkeletonCharacterSlot* ShowCompanion(Node& parent, int characterIndex, int body);

/// True while a gift's favour effect plays. The gift's story starts only when that ends, so another gift, or leaving
/// the room, would lose a story.
[[nodiscard]] bool IsAnswerPending();

/// Whether the lobby's story button leads here, to choose whom to spend the special episode with.
[[nodiscard]] bool IsSpecialNext();

/// Skips the special episode. When the server agrees, runs `onSkipped` and returns to the lobby's pane.
void StayAlone(Action onSkipped = {});
/// What follows the skip: the lobby's pane.
void ReturnAfterSkipping();

/// Refuses a touch on something that the prologue, or else a later episode, unlocks.
void RefuseAsLocked(bool isUnlockedByPrologue);

} // namespace RoomActions
