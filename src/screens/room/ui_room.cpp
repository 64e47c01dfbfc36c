/*
 * Fills the lobby's rooms with companion cards and passes refresh messages on to them.
 * Initialization makes the slot pool before AddSlots draws from it, and Notify later routes each
 * message to the cards or to the special-episode banner. Whether that banner is active is the
 * pane's own record that a special episode is being chosen, and CheckResult reads it back for
 * whoever asks.
 */
#include "screens/room/ui_room.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/register.h"
#include "screens/common/cells.h"
#include "screens/lobby/ui_lobby_nav.h"
#include "screens/room/room_actions.h"
#include "screens/room/ui_room_slot.h"

#include <algorithm>

using namespace Quillmoor;

REGISTER_COMPONENT(UIRoom);

void UIRoom::Initialization() {
    QLayer::Initialization();
    StayPassive();
    PoolManager::Instance().Create<UIRoomSlot>(Constants::kTEMPLATE_UI_ROOM_SLOT, 1);
    m_RootOfSpecialInfo->SetActive(false);
    AddSlots();
}

void UIRoom::AddSlots() {
    const auto characters = TableManager::Instance().GetCharacterDatas();
    if (characters.size() < m_TransOfRoot.size())
        Log::ErrorOnce("The table CHARACTER has fewer companions than there are rooms");
    // The smaller count bounds both lists: with 4 rooms, 6 companions fill 4 of them, while 3
    // companions fill 3 and log the error above.
    for (std::size_t i = 0; i < std::min(characters.size(), m_TransOfRoot.size()); ++i)
        AddCell<UIRoomSlot>(m_List, *m_TransOfRoot[i], [&](UIRoomSlot& slot) { slot.UpdateUI(*characters[i]); });
}

void UIRoom::Show() {
    QLayer::Show();
    UpdateFavor();
}

void UIRoom::UpdateFavor() {
    for (UIRoomSlot* slot : m_List)
        slot->UpdateFavor();
}

void UIRoom::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::UpdateFavor: return UpdateFavor();
    case kNOTIFY::UpdateThumbnail: return UpdateThumbnails();
    case kNOTIFY::ShowSpecialUI: return m_RootOfSpecialInfo->SetActive(true);
    case kNOTIFY::HideSpecialUI: return m_RootOfSpecialInfo->SetActive(false);
    case kNOTIFY::CheckSpecialUI: return;
    case kNOTIFY::CatchUp: return CatchUp();
    }
}

void UIRoom::UpdateThumbnails() {
    for (UIRoomSlot* slot : m_List)
        slot->UpdateThumbnail();
}

void UIRoom::CatchUp() {
    UpdateThumbnails();
    UpdateFavor();
    if (m_RootOfSpecialInfo->IsActive() && !RoomActions::IsSpecialNext()) {
        // The banner is hidden before ReturnAfterSkipping, so CheckSpecialUI already answers no by
        // then and a second CatchUp does not return again.
        m_RootOfSpecialInfo->SetActive(false);
        RoomActions::ReturnAfterSkipping();
    }
}

bool UIRoom::CheckResult(Enum value) {
    return EnumExtension::Parse<kNOTIFY>(value) == kNOTIFY::CheckSpecialUI && m_RootOfSpecialInfo->IsActive();
}

void UIRoom::DisposeObject() {
    GameManager::DisposeObjectList(m_List);
    QLayer::DisposeObject();
}

void UIRoom::OnTouchDiary() {
    const auto isKnown = [](const CharacterData* row) { return DataManager::Instance().IsClearStoryAll(row->UNLOCK); };
    // One companion whose UNLOCK story is cleared is enough to open the diary. With none, or with
    // an empty table, it is refused.
    if (std::ranges::none_of(TableManager::Instance().GetCharacterDatas(), isKnown))
        return RoomActions::RefuseAsLocked(true);
    PlaySound(kSFX::DIARY);
    UILobbyNav::Navigate(UILobbyNav::kNOTIFY::ShowDiary);
}

void UIRoom::OnTouchSpecialAlone() {
    RoomActions::StayAlone();
}
