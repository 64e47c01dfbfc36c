/*
 * Gathers what the room's layers share: showing the companion, looking at the next episode,
 * skipping it and refusing what is locked. It keeps no state of its own, and each question is
 * answered from the story manager or the open layers at the time of the call.
 */
#include "screens/room/room_actions.h"

#include "base/log.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/text/text_manager.h"
#include "screens/common/figure.h"
#include "screens/common/refusal.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/ui_lobby_nav.h"
#include "story/rewards/ui_favor_effect.h"
#include "story/story_manager.h"

using namespace Quillmoor;

namespace RoomActions {

namespace {

constexpr int kPopupSceneLayer = 9;
constexpr int kLockedText = 7009;
constexpr int kPrologueText = 1048;
constexpr int kLaterEpisodeText = 1049;

} // namespace

UISkeletonCharacterSlot* ShowCompanion(Node& parent, int characterIndex, int body) {
    auto* slot = PoolManager::Instance().Pop<UISkeletonCharacterSlot>(&parent);
    // An empty result from the pool is passed on, so callers have to check for null.
    if (slot)
        slot->UpdateUI(SmilingFigure(characterIndex, body), 0, kPopupSceneLayer);
    return slot;
}

bool IsAnswerPending() {
    return GameManager::Instance().HasKey<UIFavorEffect>();
}

bool IsSpecialNext() {
    const DirectionData* episode = StoryManager::GetNextDirectionData();
    return episode && episode->TYPE == DirectionData::kTYPE::Special;
}

void StayAlone(Action onSkipped) {
    const DirectionData* episode = StoryManager::GetNextDirectionData();
    // With nothing to skip, no request is sent and onSkipped never runs.
    if (!episode) {
        Log::ErrorOnce("There is no episode to skip");
        return PlaySound(kSFX::LOCK);
    }
    // The callback is moved into the request, since the reply can come after this call has
    // returned. The caller's step runs first, then the change of pane, and the story button is
    // updated last.
    NetworkManager::Instance().ReqSkipStory(*episode, [onSkipped = std::move(onSkipped)] {
        RunIfSet(onSkipped);
        ReturnAfterSkipping();
        GameManager::Instance().Notify<UILobby>(UILobby::kNOTIFY::UpdateStoryButton);
    });
}

void ReturnAfterSkipping() {
    UILobbyNav::Navigate(UILobbyNav::kNOTIFY::ShowLobby);
}

void RefuseAsLocked(bool isUnlockedByPrologue) {
    // One text is the argument of the other: for true, text 7009 is filled in with text 1048.
    Refuse(BundleText(kLockedText, BundleText(isUnlockedByPrologue ? kPrologueText : kLaterEpisodeText)));
}

} // namespace RoomActions
