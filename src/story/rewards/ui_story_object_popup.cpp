/*
 * Offers a story object for sale, showing the quantity needed and the shop price. UpdateUI keeps
 * the record, and the other methods look things up again by its NEED_INDEX. A finished purchase, a
 * CatchUp notification and a cancel all end in OnEscapeEvent.
 */
#include "story/rewards/ui_story_object_popup.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "story/art/sprite_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIStoryObjectPopup);

void UIStoryObjectPopup::UpdateUI(const VNSelectPayData& data) {
    m_Data = data;
    SpriteManager::Instance().UpdateItem(*m_SpriteOfIcon, data.NEED_INDEX, true);
    m_LabelOfQty->SetText(std::to_string(data.NEED_QTY));
    m_LabelOfObjectName->SetText(BundleText(data.NEED_INDEX));
    UpdatePay();
}

void UIStoryObjectPopup::Notify(Enum value) {
    // Holding a single one is enough; while none is held the popup stays open.
    if (EnumExtension::Parse<kNOTIFY>(value) == kNOTIFY::CatchUp &&
        DataManager::Instance().HasItemQty(m_Data.NEED_INDEX, 1, false))
        OnEscapeEvent();
}

void UIStoryObjectPopup::OnTouchPurchase() {
    const ShopData* offer = TableManager::Instance().GetShopData(m_Data.NEED_INDEX);
    if (!offer)
        return;
    // Checked before any request is sent. When the payment is short, only the lock sound plays and
    // the popup stays.
    if (!DataManager::Instance().HasItemQty(offer->PAYMENT.ITEM_CODE, offer->PAYMENT.QTY, true))
        return PlaySound(kSFX::LOCK);
    PlaySound(kSFX::PURCHASE);
    // The popup closes from the callback, not here, so it stays open while the request is under
    // way.
    NetworkManager::Instance().ReqPurchase(offer->INDEX, Tied([this] { OnEscapeEvent(); }));
}

void UIStoryObjectPopup::OnEscapeEvent() {
    PlayCancel();
    Close();
}

void UIStoryObjectPopup::UpdatePay() {
    const ShopData* offer = TableManager::Instance().GetShopData(m_Data.NEED_INDEX);
    // The pay icon and price keep what they showed, and OnTouchPurchase does nothing for such an
    // object.
    if (!offer)
        return Log::Error("UIStoryObjectPopup::UpdatePay - Not found shop data.");
    SpriteManager::Instance().UpdateItem(*m_SpriteOfPay, offer->PAYMENT.ITEM_CODE, true);
    m_LabelOfPrice->SetText(std::to_string(offer->PAYMENT.QTY));
}
