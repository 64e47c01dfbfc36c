#pragma once

#include "screens/shop/ui_shop_base_slot.h"

/// A product of the package tab.
class UIShopPackageSlot final : public UIShopBaseSlot {
public:
    void UpdateUI(const ShopData& data) override;
    void UpdatePrice() override;
    void DisposeObject() override;

private:
    Ref<Sprite> m_SpriteOfPayment;
    Ref<Label> m_LabelOfPrice, m_LabelOfAd;
    Vec3 m_DefaultPosOfAdLabel;
    /// How far the ad badge makes way for the limit label.
    float m_MaxPurchaseHeight = 0;

    BOOST_DESCRIBE_CLASS(UIShopPackageSlot, (UIShopBaseSlot), (), (),
                         (m_SpriteOfPayment, m_LabelOfPrice, m_LabelOfAd, m_DefaultPosOfAdLabel, m_MaxPurchaseHeight))
};
