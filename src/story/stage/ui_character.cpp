/*
 * Hands the records to the base layer, and first notifies the talk box if character 6 is among
 * them.
 */
#include "story/stage/ui_character.h"

#include "data/constants.h"
#include "framework/layers/game_manager.h"
#include "platform/scene/register.h"
#include "story/dialogue/ui_script.h"

#include <algorithm>

using namespace Quillmoor;

REGISTER_COMPONENT(UICharacter);

void UICharacter::UpdateUI(const std::vector<VNCharacterData>& data, int nameCode, Action endCallback) {
    // Sent for each update that includes the character, not only for the first; an empty list
    // sends nothing.
    if (std::ranges::count(data, static_cast<int>(kCHARACTER::Char6), &VNCharacterData::CODE) > 0)
        GameManager::Instance().Notify<UIScript>(UIScript::kNOTIFY::UpdateChar6Position);
    UIBaseCharacter::UpdateUI(data, nameCode, std::move(endCallback));
}
