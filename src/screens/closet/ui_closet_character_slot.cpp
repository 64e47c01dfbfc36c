/*
 * A touch only hands the character to the closet and changes nothing here; the button's look
 * follows UpdateEnable.
 */
#include "screens/closet/ui_closet_character_slot.h"

#include "framework/layers/game_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/sprite.h"
#include "screens/closet/ui_closet.h"

REGISTER_COMPONENT(UIClosetCharacterSlot);

void UIClosetCharacterSlot::UpdateEnable(bool isEnable) {
    m_SpriteOfEnable->GetNode().SetActive(isEnable);
    GetNode().SetScale(isEnable ? kSelectedScale : 1);
}

// Does nothing while the game manager has no closet.
void UIClosetCharacterSlot::OnTouch() {
    if (auto* closet = Quillmoor::GameManager::Instance().GetObject<UICloset>())
        closet->UpdateCharacter(m_Character);
}
