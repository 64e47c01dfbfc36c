/*
 * Builds one scrolling list of drop odds when the popup is initialized. Initialization creates the
 * row pools, then walks the shop table: AddProduct adds a title, and AddBox adds a row of column
 * heads and one row per possible item. The rows land in m_List in display order, which StackRows
 * turns into positions and DisposeObject gives up again.
 */
#include "screens/shop/ui_view_chance.h"

#include "base/log.h"
#include "data/lookup.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/scroll_view.h"
#include "screens/common/cells.h"
#include "screens/shop/ui_view_chance_slots.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIViewChance);

namespace {

constexpr int kNameText = 1051;
constexpr int kQuantityText = 1052;
constexpr int kChanceText = 1053;

} // namespace

void UIViewChance::Open() {
    PlayConfirm();
    GameManager::Instance().Push<UIViewChance>(Constants::kTEMPLATE_UI_POPUP_VIEW_CHANCE);
}

void UIViewChance::Initialization() {
    QLayer::Initialization();
    PoolManager::Instance().Create<UIViewChanceTitle>(Constants::kTEMPLATE_UI_POPUP_VIEW_CHANCE_TITLE, 1);
    PoolManager::Instance().Create<UIViewChanceElementSlot>(Constants::kTEMPLATE_UI_POPUP_VIEW_CHANCE_SLOT, 3);
    for (const ShopData& product : TableManager::Instance().GetShopDatas())
        AddProduct(product);
    StackRows();
}

void UIViewChance::DisposeObject() {
    GameManager::DisposeObjectList(m_List);
    QLayer::DisposeObject();
}

void UIViewChance::OnEscapeEvent() {
    PlayConfirm();
    Close();
}

void UIViewChance::AddProduct(const ShopData& product) {
    const auto isBox = [](const ItemQtyData& item) { return TableManager::Instance().IsRandomItem(item.ITEM_CODE); };
    const auto boxes = RowsWhere(product.REWARD, isBox);
    // A product without a random box adds nothing, not even its title.
    if (boxes.empty())
        return;
    AddCell<UIViewChanceTitle>(m_List, m_ScrollView->GetNode(),
                               [&](UIViewChanceTitle& title) { title.UpdateUI(BundleText(product.INDEX)); });
    for (const ItemQtyData* box : boxes)
        AddBox(box->ITEM_CODE);
}

// Takes only codes that IsRandomItem accepts, because the lookup's result is dereferenced at once.
// PROB values are weights, not percentages: 1, 1 and 2 total 4 and show as 25.000%, 25.000% and
// 50.000%.
void UIViewChance::AddBox(int itemCode) {
    const std::vector<ItemProbData>& entries = *TableManager::Instance().GetRandomItemRewards(itemCode);
    float total = 0;
    for (const ItemProbData& entry : entries)
        total += entry.PROB;
    // Keeps the division below from having a zero divisor. The product's title is already in the
    // list and stays there.
    if (total <= 0)
        return Log::ErrorOnce("The random box {0} has no odds", itemCode);

    AddRow(BundleText(kNameText), BundleText(kQuantityText), BundleText(kChanceText));
    for (const ItemProbData& entry : entries)
        AddRow(BundleText(entry.ITEM_CODE), std::to_string(entry.QTY), Format("{0:0.000}%", entry.PROB / total * 100));
}

void UIViewChance::AddRow(const std::string& name, const std::string& qty, const std::string& prob) {
    AddCell<UIViewChanceElementSlot>(m_List, m_ScrollView->GetNode(),
                                     [&](UIViewChanceElementSlot& row) { row.UpdateUI(name, qty, prob); });
}

// Rows run downwards from 0, each starting where the last ended: heights of 40, 30 and 30 give y
// values of 0, -40 and -70.
void UIViewChance::StackRows() {
    float y = 0;
    for (UIViewChanceBaseSlot* row : m_List) {
        row->GetNode().SetPosition(Vec2{0, y});
        y -= row->GetHeight();
    }
    m_ScrollView->ResetPosition();
}
