#include "screens/room/room_actions.h"

#include "base/log.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "framework/components/ui_toast.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/text/text_manager.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/ui_lobby_nav.h"
#include "story/skeleton/ui_skeleton_character_slot.h"
#include "story/story_manager.h"

using namespace Quillmoor;

namespace RoomActions {

namespace {

constexpr int kSmilingFace = 1;
constexpr int kPopupSceneLayer = 9;
constexpr int kLockedText = 7009;
constexpr int kPrologueText = 1048;
constexpr int kLaterEpisodeText = 1049;

} // namespace

UISkeletonCharacterSlot* ShowCompanion(Node& parent, int characterIndex, int body) {
    auto* slot = PoolManager::Instance().Pop<UISkeletonCharacterSlot>(&parent);
    if (slot) {
        VNCharacterData character;
        character.CODE = characterIndex;
        character.BODY = body;
        character.FACE = kSmilingFace;
        slot->UpdateUI(character, 0, kPopupSceneLayer);
    }
    return slot;
}

void DismissCompanion(Ref<UISkeletonCharacterSlot>& slot) {
    if (UISkeletonCharacterSlot* shown = std::exchange(slot, nullptr))
        shown->DisposeObject();
}

void StayAlone(Action onSkipped) {
    const DirectionData* episode = StoryManager::GetNextDirectionData();
    if (!episode) {
        Log::ErrorOnce("There is no episode to skip");
        return PlaySound(kSFX::LOCK);
    }
    NetworkManager::Instance().ReqSkipStory(*episode, [onSkipped = std::move(onSkipped)] {
        RunIfSet(onSkipped);
        GameManager::Instance().Notify<UILobbyNav>(UILobbyNav::kNOTIFY::ShowLobby);
        GameManager::Instance().Notify<UILobby>(UILobby::kNOTIFY::UpdateStoryButton);
    });
}

void RefuseAsLocked(bool isUnlockedByPrologue) {
    UIToast::Open(BundleText(kLockedText, BundleText(isUnlockedByPrologue ? kPrologueText : kLaterEpisodeText)));
    PlaySound(kSFX::LOCK);
}

} // namespace RoomActions
