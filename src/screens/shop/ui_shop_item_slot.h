#pragma once

#include "screens/shop/ui_shop_base_slot.h"

/// A product of the item tab.
class UIShopItemSlot final : public UIShopBaseSlot {
public:
    void UpdateUI(const ShopData& data) override;
    /// A follow reward shows what it gives in place of a price.
    void UpdatePrice() override;
    void DisposeObject() override;

private:
    Ref<Sprite> m_SpriteOfPayIcon;
    Ref<Label> m_LabelOfPrice, m_LabelOfButton, m_LabelOfAd;

    BOOST_DESCRIBE_CLASS(UIShopItemSlot, (UIShopBaseSlot), (), (),
                         (m_SpriteOfPayIcon, m_LabelOfPrice, m_LabelOfButton, m_LabelOfAd))
};
