/*
 * Lists the active rows of the shop table as cells, in one grid for packages and another for
 * items. Open pushes the layer and then names the tab, and ShowTab builds the cells into m_List,
 * which both tabs share. Later notifications go through that list to refresh prices or sold-out
 * marks without building the cells again.
 */
#include "screens/shop/ui_shop.h"

#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/register.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "screens/common/cells.h"
#include "screens/lobby/ui_rewarded_ad.h"
#include "screens/shop/offerwall.h"
#include "screens/shop/ui_shop_item_slot.h"
#include "screens/shop/ui_shop_package_slot.h"
#include "screens/shop/ui_view_chance.h"

#include <algorithm>

using namespace Quillmoor;

REGISTER_COMPONENT(UIShop);

// The push has to come first, since the notification that fills the shop needs a layer to receive
// it.
void UIShop::Open(kNOTIFY tab) {
    GameManager::Instance().Push<UIShop>(Constants::kTEMPLATE_UI_SHOP);
    GameManager::Instance().Notify<UIShop>(tab);
}

void UIShop::Initialization() {
    QLayer::Initialization();
    // Both pools are set up here, before the first ShowTab asks for cells of either kind.
    PoolManager::Instance().Create<UIShopItemSlot>(Constants::kTEMPLATE_UI_SHOP_ITEM_SLOT, 1);
    PoolManager::Instance().Create<UIShopPackageSlot>(Constants::kTEMPLATE_UI_SHOP_PACKAGE_SLOT, 1);
    PlaySound(kSFX::SHOP);
}

void UIShop::DisposeObject() {
    // The cells are disposed of before the layer that shows them.
    GameManager::DisposeObjectList(m_List);
    QLayer::DisposeObject();
}

void UIShop::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::ShowPackage: ShowTab(ShopData::kTAB::Package); break;
    case kNOTIFY::ShowItem: OnTouchItemTab(); break;
    case kNOTIFY::RefreshPrice: std::ranges::for_each(m_List, &UIShopBaseSlot::UpdatePrice); break;
    case kNOTIFY::UpdateSoldOut: std::ranges::for_each(m_List, &UIShopBaseSlot::UpdateSoldOut); break;
    case kNOTIFY::UpdatePosition: UpdatePosition(); break;
    case kNOTIFY::CatchUp:
        std::ranges::for_each(m_List, &UIShopBaseSlot::UpdateSoldOut);
        // The rewarded ad is an optional reference, so a shop without one skips this step.
        if (m_RewardedAd)
            m_RewardedAd->UpdateRewardedAd();
        break;
    }
}

void UIShop::OnEscapeEvent() {
    PlayCancel();
    Close();
}

void UIShop::OnFocus(bool hasFocus) {
    if (hasFocus && m_RewardedAd)
        m_RewardedAd->UpdateRewardedAd();
}

void UIShop::OnTouchPackageTab() {
    if (m_Tab != ShopData::kTAB::Package)
        ShowTab(ShopData::kTAB::Package);
}

void UIShop::OnTouchItemTab() {
    // Touching the tab already on show does nothing. As m_Tab starts as None, the first request
    // gets through.
    if (m_Tab != ShopData::kTAB::Item)
        ShowTab(ShopData::kTAB::Item);
}

void UIShop::OnTouchOfferwall() {
    PlayConfirm();
    OpenOfferwall();
}

void UIShop::OnTouchViewChance() {
    UIViewChance::Open();
}

void UIShop::ShowTab(ShopData::kTAB tab) {
    m_Tab = tab;
    const bool isItem = tab == ShopData::kTAB::Item;
    auto rows = TableManager::Instance().GetShopDatas(tab);
    // The erasing works on a local list of row pointers, so the table keeps its inactive rows.
    std::erase_if(rows, [](const ShopData* row) { return !row->ACTIVE; });

    // Written against the base class, so one function fills both kinds of cell through the virtual
    // UpdateUI.
    const auto fill = [](UIShopBaseSlot& cell, const ShopData* row) { cell.UpdateUI(*row); };
    if (isItem)
        FillGrid<UIShopItemSlot>(m_List, *m_GridOfItem, rows, fill);
    else
        FillGrid<UIShopPackageSlot>(m_List, *m_GridOfPackage, rows, fill);
    UpdatePosition();

    m_SpriteOfItemTabOn->SetEnabled(isItem);
    m_SpriteOfItemTabOff->SetEnabled(!isItem);
    m_SpriteOfPackageTabOn->SetEnabled(!isItem);
    m_SpriteOfPackageTabOff->SetEnabled(isItem);
    PlayConfirm();
}

void UIShop::UpdatePosition() {
    m_GridOfItem->Reposition();
    m_GridOfPackage->Reposition();
    // Comes after both grids have placed their cells, so the view is reset against the new layout.
    m_ScrollView->ResetPosition();
}
