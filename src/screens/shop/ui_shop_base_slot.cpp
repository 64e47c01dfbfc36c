/*
 * Fills in what the product cells have in common and carries a purchase from the touch to the
 * delivery. ShowProduct stores the row that the other methods read. OnTouchPurcase checks the
 * balance and asks, then Purchase sends the request and, in its callback, refreshes the shop and
 * opens the mail that came with it.
 */
#include "screens/shop/ui_shop_base_slot.h"

#include "data/data_manager.h"
#include "data/lookup.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "framework/components/ui_toast.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/popups/ui_pop_up.h"
#include "framework/text/text_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/mail/ui_mail_popup.h"
#include "screens/shop/ui_shop.h"
#include "services/event_manager.h"
#include "services/social_manager.h"
#include "story/art/sprite_manager.h"

using namespace Quillmoor;

namespace {

constexpr int kCancelLocalText = 999;
constexpr int kLimitedText = 1037;
constexpr int kQuestionText = 1576;
constexpr int kPurchasedText = 7033;

// Goes through the shop screen, so all listed cells are refreshed and not just the one that was
// touched.
void RefreshLimits() {
    GameManager::Instance().Notify<UIShop>(UIShop::kNOTIFY::UpdateSoldOut);
}

// An empty result stands for having no mail. It compares unequal to any ID, so a very first mail
// also counts as new.
std::optional<std::int64_t> LastMailID() {
    const MailData* mail = DataManager::Instance().GetLastMailData();
    return mail ? std::optional(mail->MAIL_ID) : std::nullopt;
}

} // namespace

void UIShopBaseSlot::UpdateIcon() {
    SpriteManager::Instance().UpdateShopIcon(*m_SpriteOfIcon, m_Data->INDEX, m_Data->IS_LOCALIZATION);
}

void UIShopBaseSlot::UpdateSoldOut() {
    // A MAX_PURCHASE of 0 hides the label; 3 shows it, unless the row is a follow reward.
    m_LabelOfMaxCount->GetNode().SetActive(m_Data->MAX_PURCHASE != 0 && !IsFollowReward());
    m_LabelOfMaxCount->SetText(BundleText(kLimitedText));
}

void UIShopBaseSlot::ShowProduct(const ShopData& data) {
    // Has to come first, because the updates below read the row from m_Data.
    m_Data = &data;
    GetNode().SetName(std::to_string(data.SORT_ORDER));
    m_LabelOfName->SetText(BundleText(data.INDEX));
    m_LabelOfDesc->SetText(BundleText(data.ITEM_DESC));
    UpdateIcon();
    UpdatePrice();
    UpdateSoldOut();
}

void UIShopBaseSlot::ShowAmount(Sprite& icon, Label& label, const ItemQtyData& amount) {
    const bool hasItem = amount.ITEM_CODE != 0;
    icon.SetEnabled(hasItem);
    if (hasItem)
        SpriteManager::Instance().UpdateItem(icon, amount.ITEM_CODE);
    label.SetText(hasItem ? std::to_string(amount.QTY) : "");
}

bool UIShopBaseSlot::PromisesAdRemoval() const {
    // A review build answers no even when the reward contains the item.
    return FindBy(m_Data->REWARD, &ItemQtyData::ITEM_CODE, static_cast<int>(kITEM::AdRemove)) &&
           !DataManager::Instance().IsReviewBuild();
}

bool UIShopBaseSlot::IsFollowReward() const {
    return m_Data->INDEX == Constants::kSHOP_INDEX_TWITTER || m_Data->INDEX == Constants::kSHOP_INDEX_FACEBOOK;
}

// Needs a row from ShowProduct, as DisposeObject sets m_Data to null.
void UIShopBaseSlot::OnTouchPurcase() {
    // A shortage rebuilds the tab, and so takes this cell's row away.
    const ShopData& row = *m_Data;
    if (row.INDEX == Constants::kSHOP_INDEX_FACEBOOK) {
        PlaySound(kSFX::PURCHASE);
        // The reward is requested from the callback of OpenURL. The lambda copies the index and so
        // needs neither the cell nor its row.
        SocialManager::Instance().OpenURL([index = row.INDEX] { Following(index); });
        return;
    }
    // A row without a payment item ends here, before any balance is looked up. The balance is
    // checked ahead of the question, so a player who is short is not asked to confirm.
    if (row.PAYMENT.ITEM_CODE == 0 || !DataManager::Instance().HasItemQty(row.PAYMENT.ITEM_CODE, row.PAYMENT.QTY, true))
        return;

    if (UIPopUp* question = PoolManager::Instance().Pop<UIPopUp>()) {
        question->MainStringText(BundleText(kQuestionText, row.PAYMENT.QTY, BundleText(row.INDEX)));
        question->LeftButtonLocalSetting(kCancelLocalText, UIPopUp::kCancelStyle, {});
        // Capturing the reference by value copies the whole row, so the button still buys what was
        // asked about if the cell has moved on.
        question->RightButtonBundleSetting(kBuyText, UIPopUp::kConfirmStyle, [row] { Purchase(row); });
        question->Show();
    }
}

void UIShopBaseSlot::Following(int shopIndex) {
    NetworkManager::Instance().ReqPurchase(shopIndex, RefreshLimits);
}

void UIShopBaseSlot::Purchase(const ShopData& data) {
    // LastMailID() runs as the request is made, not when the answer arrives. If the last mail was
    // 41 before and is 42 afterwards, that mail opens; if it is still 41, none does.
    NetworkManager::Instance().ReqPurchase(data.INDEX, [data, lastMailBefore = LastMailID()] {
        PlaySound(kSFX::PURCHASE);
        UIToast::Open(kPurchasedText);
        RefreshLimits();
        // Rows without a LOG_NAME are bought in the same way but send no purchase event.
        if (!data.LOG_NAME.empty())
            EventManager::Instance().PurchaseAppEvent(data);

        const MailData* delivery = DataManager::Instance().GetLastMailData();
        if (delivery && delivery->MAIL_ID != lastMailBefore)
            UIMailPopup::Open(*delivery);
    });
}
