#pragma once

#include "framework/objects/q_object.h"

class Label;
class Sprite;
struct ItemQtyData;
struct ShopData;

/// A pooled product of the shop, and the way it is bought: asked about, paid, and delivered as a mail that opens.
class UIShopBaseSlot : public Quillmoor::QObject {
public:
    /// `data` is a row of the shop table, which outlives the cell.
    virtual void UpdateUI(const ShopData& data) = 0;
    virtual void UpdatePrice() {}
    virtual void UpdateIcon();
    void UpdateSoldOut();

    void DisposeObject() override { m_Data = nullptr; }

    void OnTouchPurcase();

protected:
    static constexpr int kBuyText = 1025;

    /// Takes the row, and shows what all kinds of cell show of it.
    void ShowProduct(const ShopData& data);
    /// Shows nothing for an amount without an item.
    static void ShowAmount(Sprite& icon, Label& label, const ItemQtyData& amount);
    /// Whether the product may be announced as removing the ads.
    [[nodiscard]] bool PromisesAdRemoval() const;
    /// Whether it is a reward for following the studio, rather than something sold.
    [[nodiscard]] bool IsFollowReward() const;

    const ShopData* m_Data = nullptr;

private:
    // These outlast the cell, which may show another row by the time that they run.
    static void Following(int shopIndex);
    static void Purchase(const ShopData& data);

    Ref<Sprite> m_SpriteOfIcon;
    Ref<Label> m_LabelOfName, m_LabelOfDesc, m_LabelOfMaxCount;

    BOOST_DESCRIBE_CLASS(UIShopBaseSlot, (QObject), (OnTouchPurcase), (),
                         (m_SpriteOfIcon, m_LabelOfName, m_LabelOfDesc, m_LabelOfMaxCount))
};
