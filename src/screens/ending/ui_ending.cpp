/*
 * Fills its ending slots when the layer is initialized, so they show the state of that moment, and
 * disposes of them before the layer itself.
 */
#include "screens/ending/ui_ending.h"

#include "data/sounds.h"
#include "framework/layers/game_manager.h"
#include "platform/scene/register.h"
#include "screens/ending/ui_ending_slot.h"

REGISTER_COMPONENT(UIEnding);

void UIEnding::Initialization() {
    QLayer::Initialization();
    for (UIEndingSlot* slot : m_EndingSlots)
        slot->UpdateUI();
}

void UIEnding::DisposeObject() {
    Quillmoor::GameManager::DisposeObjectList(m_EndingSlots);
    QLayer::DisposeObject();
}

void UIEnding::OnTouchEsc() {
    PlayCancel();
    Close();
}
