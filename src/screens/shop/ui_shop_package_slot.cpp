/*
 * Fills a pooled shop slot that shows its payment as the price and shifts its ad badge for
 * products with a purchase limit.
 */
#include "screens/shop/ui_shop_package_slot.h"

#include "data/records/table_rows.h"
#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIShopPackageSlot);

void UIShopPackageSlot::UpdateUI(const ShopData& data) {
    ShowProduct(data);
    Node& badge = m_LabelOfAd->GetNode();
    badge.SetActive(PromisesAdRemoval());
    // Measured from the default position, not the current one, so a reused slot does not drift.
    // With m_MaxPurchaseHeight at 30, a limited product puts the badge 30 lower, and MAX_PURCHASE
    // 0 puts it back.
    badge.SetPosition(m_DefaultPosOfAdLabel - Vec3(0, data.MAX_PURCHASE != 0 ? m_MaxPurchaseHeight : 0, 0));
}

void UIShopPackageSlot::UpdatePrice() {
    ShowAmount(*m_SpriteOfPayment, *m_LabelOfPrice, m_Data->PAYMENT);
}

void UIShopPackageSlot::DisposeObject() {
    UIShopBaseSlot::DisposeObject();
    PoolManager::Instance().Push<UIShopPackageSlot>(this);
}
