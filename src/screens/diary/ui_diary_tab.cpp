/*
 * Shows a character's tab in both toggle looks and decides whether a touch may open it. The
 * decision rests on the episode that unlocks the character: if the story is clear up to what that
 * asks, UIDiary is told to refresh, and otherwise to revert the tab.
 */
#include "screens/diary/ui_diary_tab.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/components/ui_toast.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "screens/diary/ui_diary.h"
#include "story/art/sprite_manager.h"
#include "story/story_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIDiaryTab);

namespace {

constexpr int kLockedText = 7009;

} // namespace

void UIDiaryTab::UpdateUI(int characterIndex) {
    // OnTouch finds the unlocking episode through this index, so the tab must be filled before it
    // can be touched.
    m_CharacterIndex = characterIndex;
    SpriteManager::Instance().UpdateDiaryTab(*m_SpriteOfInactive, characterIndex, false);
    SpriteManager::Instance().UpdateDiaryTab(*m_SpriteOfActive, characterIndex, true);
}

void UIDiaryTab::DisposeObject() {
    PoolManager::Instance().Push<UIDiaryTab>(this);
}

bool UIDiaryTab::IsOn() const {
    return m_Toggle->IsOn();
}

void UIDiaryTab::SetOn(bool isOn) {
    m_Toggle->SetOn(isOn);
}

void UIDiaryTab::OnTouch() {
    const int unlock = TableManager::Instance().GetCharacterData(m_CharacterIndex)->UNLOCK;
    if (DataManager::Instance().IsClearStoryAll(unlock)) {
        PlayConfirm();
        return GameManager::Instance().Notify<UIDiary>(UIDiary::kNOTIFY::Refresh);
    }

    // An episode with the current scene number 12 is announced as "Episode 12". An unknown one is
    // logged instead, and the tab is refused all the same.
    if (const DirectionData* episode = StoryManager::GetDirectionData(unlock))
        UIToast::Open(BundleText(kLockedText, Format("Episode {0}", episode->SCENE_NUMBER.CURRENT)));
    else
        Log::ErrorOnce("Character {0} is unlocked by the unknown episode {1}", m_CharacterIndex, unlock);
    PlaySound(kSFX::LOCK);
    GameManager::Instance().Notify<UIDiary>(UIDiary::kNOTIFY::RevertTab);
}
