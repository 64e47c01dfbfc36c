#pragma once

#include "data/records/table_rows.h"
#include "framework/objects/q_layer.h"

class Grid;
class ScrollView;
class Sprite;
class UIRewardedAd;
class UIShopBaseSlot;

/// The shop, with a tab of packages and one of items. It lists nothing until it is told which to show.
class UIShop final : public Quillmoor::QLayer {
public:
    /// `ShowPackage` always builds its tab anew; `ShowItem` leaves its own alone when it already shows.
    enum class kNOTIFY { ShowPackage, ShowItem, RefreshPrice, UpdateSoldOut, UpdatePosition, CatchUp };

    /// Opens the shop, unless it is open, and sends it `ShowPackage` or `ShowItem`.
    static void Open(kNOTIFY tab);

    void Initialization() override;
    void DisposeObject() override;
    void Notify(Enum value) override;
    void OnEscapeEvent() override;

    void OnTouchPackageTab();
    void OnTouchItemTab();
    void OnTouchOfferwall();
    void OnTouchViewChance();

private:
    void OnFocus(bool hasFocus) override;
    void ShowTab(ShopData::kTAB tab);
    void UpdatePosition();

    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_GridOfPackage, m_GridOfItem;
    OptionalRef<UIRewardedAd> m_RewardedAd;
    Ref<Sprite> m_SpriteOfPackageTabOn, m_SpriteOfPackageTabOff, m_SpriteOfItemTabOn, m_SpriteOfItemTabOff;
    std::vector<Ref<UIShopBaseSlot>> m_List;
    ShopData::kTAB m_Tab = ShopData::kTAB::None;

    BOOST_DESCRIBE_CLASS(UIShop, (QLayer), (OnTouchPackageTab, OnTouchItemTab, OnTouchOfferwall, OnTouchViewChance), (),
                         (m_ScrollView, m_GridOfPackage, m_GridOfItem, m_RewardedAd, m_SpriteOfPackageTabOn,
                          m_SpriteOfPackageTabOff, m_SpriteOfItemTabOn, m_SpriteOfItemTabOff))
};
