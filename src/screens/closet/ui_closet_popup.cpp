/*
 * Shows a costume with its price and preview, and buys it on a touch. UpdateUI looks up the shop
 * row, which m_Data then keeps for the touch and for CatchUp. OnTouch checks the payment and sends
 * the request; OnPurchased runs on the answer, refreshes the closet and closes the popup.
 */
#include "screens/closet/ui_closet_popup.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/texture_widget.h"
#include "screens/closet/ui_closet.h"
#include "services/event_manager.h"
#include "story/art/sprite_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIClosetPopup);

void UIClosetPopup::UpdateUI(const CostumeData& costume) {
    const TableManager& tables = TableManager::Instance();
    m_Data = tables.GetShopData(costume.INDEX);
    if (!m_Data) {
        Log::ErrorOnce("Costume {0} has no row in the shop", costume.INDEX);
        return Close();
    }

    const ItemData* item = tables.GetItemData(costume.INDEX);
    m_LabelOfName->SetText(BundleText(costume.INDEX));
    m_LabelOfPrice->SetText(std::to_string(m_Data->PAYMENT.QTY));
    // A costume without an item row can still be sold, with an empty description.
    m_LabelOfDesc->SetText(item ? BundleText(item->ITEM_DESC) : "");
    SpriteManager::Instance().UpdateCostumePreviewTexture(*m_TextureOfPreviewCharacter, costume.INDEX);
}

void UIClosetPopup::Notify(Enum value) {
    // m_Data is tested before the lookup, since without a shop row there is no costume to ask
    // about.
    if (EnumExtension::Parse<kNOTIFY>(value) == kNOTIFY::CatchUp && m_Data &&
        DataManager::Instance().HasItemQty(m_Data->INDEX, 1, false))
        OnEscapeEvent();
}

void UIClosetPopup::DisposeObject() {
    // A notification or touch that comes later finds no row and so sells nothing.
    m_Data = nullptr;
    QLayer::DisposeObject();
}

void UIClosetPopup::OnTouch() {
    // The price is checked before the request, so none is sent for a costume that the player
    // cannot pay for.
    if (!m_Data || !DataManager::Instance().HasItemQty(m_Data->PAYMENT.ITEM_CODE, m_Data->PAYMENT.QTY, true))
        return PlaySound(kSFX::LOCK);
    PlaySound(kSFX::PURCHASE);
    NetworkManager::Instance().ReqPurchase(m_Data->INDEX, Tied([this] { OnPurchased(); }));
}

void UIClosetPopup::OnPurchased() {
    using enum EventManager::kEVENT_NAME;
    EventManager& events = EventManager::Instance();
    events.AppEvent(events.IsPayer() ? PAY_COSTUME_PAYER : PAY_COSTUME_NON);
    GameManager::Instance().Notify<UICloset>(UICloset::kNOTIFY::Refresh);
    OnEscapeEvent();
}

void UIClosetPopup::OnEscapeEvent() {
    PlayCancel();
    Close();
}
