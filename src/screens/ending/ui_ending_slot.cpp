/*
 * Shows an ending as open or locked, and enters it on a touch. UpdateUI looks up the episode of
 * the slot's kind and keeps it in m_Data, and OnTouch works with that same row, so the slot has to
 * be filled first.
 */
#include "screens/ending/ui_ending_slot.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "data/sounds.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/common/refusal.h"
#include "screens/ending/ui_ending.h"
#include "screens/lobby/ui_lobby.h"
#include "story/art/sprite_manager.h"
#include "story/story_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIEndingSlot);

namespace {

constexpr int kLockedText = 1577;

int NameText(EndingKind kind) {
    switch (kind) {
    case EndingKind::Normal: return 1578;
    case EndingKind::Char2: return 1579;
    case EndingKind::Char3: return 1580;
    case EndingKind::Char4: return 1581;
    case EndingKind::Hidden: return 1582;
    default: return 0;
    }
}

} // namespace

void UIEndingSlot::UpdateUI() {
    // This call also sets m_Data. False with a row means a locked ending, while a null row means
    // that the story has none of this kind.
    const bool isPossible = StoryManager::TryGetEndingCondition(m_Type, m_Data);
    if (!m_Data) {
        Log::ErrorOnce("The story has no ending of the kind {0}", EnumName(m_Type));
        return Hide();
    }
    SpriteManager::Instance().UpdateEndingStatus(*m_SpriteOfBG, m_Type, m_Data->DIRECTION_FILE, isPossible);
    m_RootOfEnableButton->SetActive(isPossible);
    m_RootOfDisableButton->SetActive(!isPossible);
    m_LabelOfName->SetText(BundleText(NameText(m_Type)));
}

void UIEndingSlot::OnTouch() {
    // The condition is asked for again, because the button on show dates from the last UpdateUI.
    if (!DataManager::Instance().IsEndingCondition(m_Data))
        return Refuse(kLockedText);
    PlayConfirm();
    // Captures nothing of the slot, which belongs to the screen being popped here.
    const auto onEntered = [] {
        GameManager::Instance().Pop<UIEnding>();
        GameManager::Instance().Hide<UILobby>();
    };
    StoryManager::Instance().EnterEnding(onEntered, m_Data);
}
