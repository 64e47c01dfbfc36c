/*
 * Fills a pooled shop slot whose button offers either a purchase or a follow reward. UpdateUI
 * passes the product to ShowProduct, while UpdatePrice reads m_Data, which must be set by then.
 */
#include "screens/shop/ui_shop_item_slot.h"

#include "data/records/table_rows.h"
#include "framework/pools/pool_manager.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIShopItemSlot);

namespace {

constexpr int kFollowNewsText = 2052;
constexpr int kFollowPageText = 2053;

} // namespace

void UIShopItemSlot::UpdateUI(const ShopData& data) {
    ShowProduct(data);
    // A product with a single reward hides the badge even if it promises ad removal.
    m_LabelOfAd->GetNode().SetActive(PromisesAdRemoval() && data.REWARD.size() > 1);
}

void UIShopItemSlot::UpdatePrice() {
    if (IsFollowReward()) {
        const bool isNews = m_Data->INDEX == Constants::kSHOP_INDEX_TWITTER;
        m_LabelOfButton->SetText(BundleText(isNews ? kFollowNewsText : kFollowPageText));
        // An empty reward list falls back to a default amount, so REWARD[0] is read only when it
        // exists.
        ShowAmount(*m_SpriteOfPayIcon, *m_LabelOfPrice, m_Data->REWARD.empty() ? ItemQtyData() : m_Data->REWARD[0]);
    } else {
        m_LabelOfButton->SetText(BundleText(kBuyText));
        ShowAmount(*m_SpriteOfPayIcon, *m_LabelOfPrice, m_Data->PAYMENT);
    }
}

void UIShopItemSlot::DisposeObject() {
    UIShopBaseSlot::DisposeObject();
    PoolManager::Instance().Push<UIShopItemSlot>(this);
}
