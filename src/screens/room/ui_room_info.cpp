/*
 * Shows one companion's room: their figure, a spoken line and the gifts the player holds. Open
 * pushes the layer and UpdateUI fills it, keeping a pointer to the companion's row that the other
 * methods read. A gift is confirmed by comparison: AwaitGift notes the quantity held, and a later
 * CatchUp gives thanks if it has dropped. DisposeObject clears the row, after which Notify ignores
 * messages.
 */
#include "screens/room/ui_room_info.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "data/lookup.h"
#include "data/sounds.h"
#include "framework/text/text_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/random.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "screens/common/cells.h"
#include "screens/common/figure.h"
#include "screens/room/room_actions.h"
#include "screens/room/ui_gift_slot.h"
#include "story/skeleton/ui_skeleton_character_slot.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIRoomInfo);

void UIRoomInfo::Open(const CharacterData& data) {
    GameManager::Instance().Push<UIRoomInfo>([&](UIRoomInfo& room) { room.UpdateUI(data); },
                                             Constants::kTEMPLATE_UI_ROOM_INFO);
}

void UIRoomInfo::Initialization() {
    QLayer::Initialization();
    PoolManager::Instance().Create<UIGiftSlot>(Constants::kTEMPLATE_UI_GIFT_SLOT, 1);
}

void UIRoomInfo::UpdateUI(const CharacterData& data) {
    m_Data = &data;
    UpdateGifts();
    // The figure shown before is dismissed first, because the next line overwrites the reference
    // to it.
    DismissFigure(m_Character);
    m_Character = RoomActions::ShowCompanion(*m_TransOfCharacter, data.INDEX, 0);
    UpdateTalk(&MapScriptData::BASIC);
}

void UIRoomInfo::Notify(Enum value) {
    if (!m_Data)
        return;
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::Refresh: return UpdateGifts();
    case kNOTIFY::CatchUp: return CatchUp();
    case kNOTIFY::SendGift: return UpdateTalk(&MapScriptData::GIFT);
    }
}

void UIRoomInfo::AwaitGift(int itemCode) {
    m_GiftAsked.emplace(itemCode, DataManager::Instance().GetItemQty(itemCode));
}

void UIRoomInfo::CatchUp() {
    // Taking the note out also clears it, so a second CatchUp cannot thank twice for one gift.
    // With 3 noted, holding 2 now brings the thanks and still holding 3 does not.
    const auto asked = std::exchange(m_GiftAsked, {});
    UpdateGifts();
    if (asked && DataManager::Instance().GetItemQty(asked->first) < asked->second)
        UIGiftSlot::Thank(asked->first, m_Data->INDEX);
}

void UIRoomInfo::UpdateGifts() {
    const auto gifts = DataManager::Instance().GetUserItems(ItemData::kTYPE::Gift);
    FillGrid<UIGiftSlot>(m_List, *m_Grid, gifts,
                         [this](UIGiftSlot& slot, const ItemQtyData& gift) { slot.UpdateUI(gift, m_Data->INDEX); });
    m_RootOfEmptyLabel->SetActive(gifts.empty());
    m_ScrollView->ResetPosition();
}

void UIRoomInfo::UpdateTalk(int MapScriptData::*kind) {
    // The member pointer picks the column, BASIC or GIFT, and 0 there means that the row has no
    // such line. If no row is left, the label keeps its text.
    const auto lines = RowsWhere(m_Data->MAP_SCRIPT, [&](const MapScriptData& row) { return row.*kind != 0; });
    if (lines.empty())
        return Log::ErrorOnce("Character {0} lacks a line in MAP_SCRIPT", m_Data->INDEX);
    m_LabelOfTalk->SetText(BundleText(lines[Random::Range(0, static_cast<int>(lines.size()))]->*kind));
}

void UIRoomInfo::OnEscapeEvent() {
    // Escape does nothing while an answer is pending, so the player cannot leave this way before
    // the reply.
    if (RoomActions::IsAnswerPending())
        return;
    PlayCancel();
    Close();
}

void UIRoomInfo::DisposeObject() {
    m_Data = nullptr;
    m_GiftAsked.reset();
    DismissFigure(m_Character);
    GameManager::DisposeObjectList(m_List);
    QLayer::DisposeObject();
}
