/*
 * Shows one gift with its count and sends it to the companion on touch. The room's info layer is
 * told which gift is awaited before the request and forgets it on the reply. Thank then raises the
 * favour effect, and only the end of that effect starts the gift's story or the companion's
 * thanks. These last steps work from the codes they are given, not from the cell.
 */
#include "screens/room/ui_gift_slot.h"

#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/components/ui_toast.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/room/room_actions.h"
#include "screens/room/ui_room.h"
#include "screens/room/ui_room_info.h"
#include "story/art/sprite_manager.h"
#include "story/rewards/ui_favor_effect.h"
#include "story/story_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIGiftSlot);

namespace {

using GiftState = DataManager::kGIFT_STATE;

constexpr int kAnyCharacter = 1;
constexpr int kAlreadyGivenText = 7030;
constexpr int kWrongCharacterText = 7031;

/// Starts the gift's story, or has the companion say thanks. By now the gift's cell may be gone.
void ReactToGift(int itemCode) {
    GameManager& layers = GameManager::Instance();
    // A restart closes the favour effect too, together with the room.
    if (!layers.HasKey<UIRoomInfo>())
        return;
    // A gift without an episode, or one whose story is not entered, gets the thanks instead, and
    // both layers stay visible.
    const DirectionData* episode = StoryManager::GetGiftDirectionData(itemCode);
    if (episode && StoryManager::Instance().EnterGiftStory(episode)) {
        layers.Hide<UILobby>();
        layers.Hide<UIRoomInfo>();
    } else {
        layers.Notify<UIRoomInfo>(UIRoomInfo::kNOTIFY::SendGift);
    }
}

} // namespace

void UIGiftSlot::UpdateUI(const ItemQtyData& data, int characterIndex) {
    m_ItemCode = data.ITEM_CODE;
    m_CharacterIndex = characterIndex;
    SpriteManager::Instance().UpdateItem(*m_Sprite, m_ItemCode, true, kMAX_WIDTH);
    m_Label->SetText(std::to_string(data.QTY));

    const GiftState state = DataManager::Instance().IsUsableGiftItem(m_ItemCode, characterIndex);
    // A duplicate gift is not marked as disabled; a touch explains it with a toast.
    m_RootOfDisable->SetActive(state == GiftState::InvalidItem || state == GiftState::InvalidTarget);

    // The grid sorts by name: common gifts first, then personal ones.
    const ItemData* item = TableManager::Instance().GetItemData(m_ItemCode);
    // Code 205 becomes C_205 when the gift suits any character and P_205 otherwise. An item
    // missing from the table counts as personal.
    GetNode().SetName((item && item->CHAR_CODE == kAnyCharacter ? "C_" : "P_") + std::to_string(m_ItemCode));
    Show();
}

void UIGiftSlot::OnTouch() {
    if (RoomActions::IsAnswerPending())
        return;
    const DataManager& data = DataManager::Instance();
    // The stock is checked before the gift's state, so a gift that has run out only plays the lock
    // sound.
    if (!data.HasItemQty(m_ItemCode, 1, false))
        return PlaySound(kSFX::LOCK);
    // Only a usable gift reaches the server; the other states end here, two of them with a toast.
    switch (data.IsUsableGiftItem(m_ItemCode, m_CharacterIndex)) {
    case GiftState::InvalidItem: return;
    case GiftState::Duplicate: return UIToast::Open(kAlreadyGivenText);
    case GiftState::InvalidTarget: return UIToast::Open(kWrongCharacterText);
    case GiftState::Usable:
        PlayConfirm();
        // Announced before the request goes out, so that the room already knows of the gift when
        // the reply arrives.
        if (UIRoomInfo* room = GameManager::Instance().GetObject<UIRoomInfo>())
            room->AwaitGift(m_ItemCode);
        return NetworkManager::Instance().ReqSendGift(m_ItemCode, m_CharacterIndex, Tied([this] { OnGiven(); }));
    }
}

// Updates the room's favour display, then plays the effect with the item's favour, or 0 if the
// table lacks the item.
void UIGiftSlot::Thank(int itemCode, int characterIndex) {
    GameManager& layers = GameManager::Instance();
    layers.Notify<UIRoom>(UIRoom::kNOTIFY::UpdateFavor);
    const auto play = [&](UIFavorEffect& effect) {
        const ItemData* item = TableManager::Instance().GetItemData(itemCode);
        effect.UpdateUI(characterIndex, item ? item->FAVOR : 0);
        // The item code is captured by value because this runs when the effect ends, long after
        // Thank has returned.
        effect.SetDisposeCallback([itemCode] { ReactToGift(itemCode); });
    };
    layers.Push<UIFavorEffect>(play, Constants::kTEMPLATE_UI_COMMON_FAVOR_EFFECT);
}

void UIGiftSlot::OnGiven() {
    GameManager& layers = GameManager::Instance();
    // Undoes AwaitGift now that the reply is here; the layer may have closed in the meantime.
    if (UIRoomInfo* room = layers.GetObject<UIRoomInfo>())
        room->ForgetGift();
    Thank(m_ItemCode, m_CharacterIndex);

    // If 2 are left, only this label changes. At 0 the whole info layer is asked to refresh.
    if (const int left = DataManager::Instance().GetItemQty(m_ItemCode); left > 0)
        m_Label->SetText(std::to_string(left));
    else
        layers.Notify<UIRoomInfo>(UIRoomInfo::kNOTIFY::Refresh);
}

void UIGiftSlot::DisposeObject() {
    // The cell keeps its old gift in the pool, so UpdateUI has to run before it is used again.
    PoolManager::Instance().Push<UIGiftSlot>(this);
}
