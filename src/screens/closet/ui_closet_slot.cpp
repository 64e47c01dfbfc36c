/*
 * Draws one costume and acts on a touch according to its state: for sale, held or worn. The state
 * is not stored but asked of the tables and the player's data each time, so UpdateUI must run
 * again after a change. SetData has to come first, since the methods read m_Data without a check.
 */
#include "screens/closet/ui_closet_slot.h"

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/closet/ui_closet.h"
#include "screens/closet/ui_closet_popup.h"
#include "screens/lobby/ui_lobby.h"
#include "story/art/sprite_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIClosetSlot);

void UIClosetSlot::UpdateUI() {
    const bool isWearable = IsWearable();
    const bool isEquipped = isWearable && IsEquipped();
    m_LabelOfName->SetText(BundleText(m_Data->INDEX));
    m_LabelOfPrice->SetText(std::to_string(m_Data->PAY.QTY));
    // Just one of these three nodes is active: the price if the costume is not wearable, the
    // equipped mark if it is worn, the possession mark if it is held but not worn.
    m_RootOfPay->SetActive(!isWearable);
    m_RootOfEquip->SetActive(isEquipped);
    m_RootOfPossession->SetActive(isWearable && !isEquipped);
    m_RootOfEquipLabel->SetActive(!(IsDefault() && isEquipped));
    SpriteManager::Instance().UpdateItem(*m_SpriteOfIcon, m_Data->INDEX, true);
    HideSellIcon();
}

void UIClosetSlot::HideSellIcon() {
    m_RootOfSell->SetActive(false);
}

void UIClosetSlot::DisposeObject() {
    // The pooled slot keeps no row, so its next user must call SetData before UpdateUI.
    m_Data = nullptr;
    PoolManager::Instance().Push<UIClosetSlot>(this);
}

void UIClosetSlot::OnTouch() {
    // The default costume, when worn, ignores the touch without a sound.
    if (IsDefault() && IsEquipped())
        return;
    PlayConfirm();
    if (!IsWearable()) {
        return GameManager::Instance().Push<UIClosetPopup>([&](UIClosetPopup& popup) { popup.UpdateUI(*m_Data); },
                                                           Constants::kTEMPLATE_UI_CLOSET_POPUP);
    }
    // The callback captures nothing of the slot, which may be back in its pool by the time the
    // answer comes.
    NetworkManager::Instance().ReqEquipCostume(Wearer(), m_Data->INDEX, [] {
        GameManager::Instance().Notify<UILobby>(UILobby::kNOTIFY::UpdateCostume);
        GameManager::Instance().Notify<UICloset>(UICloset::kNOTIFY::Refresh);
    });
}

int UIClosetSlot::Wearer() const {
    return static_cast<int>(m_Data->CHAR_CODE);
}

bool UIClosetSlot::IsDefault() const {
    return m_Data->INDEX == TableManager::Instance().GetDefaultCostumeIndex(Wearer());
}

bool UIClosetSlot::IsEquipped() const {
    return m_Data->INDEX == DataManager::Instance().GetUserCostumeState(Wearer());
}

bool UIClosetSlot::IsWearable() const {
    return IsDefault() || DataManager::Instance().HasItemQty(m_Data->INDEX, 1, false);
}
