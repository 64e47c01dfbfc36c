#pragma once

#include "framework/objects/q_object.h"

class Label;
class Sprite;
struct CostumeData;

/// A pooled costume in the closet. A touch puts it on, or offers it for sale.
class UIClosetSlot final : public Quillmoor::QObject {
public:
    /// `data` is a row of the costume table.
    void SetData(const CostumeData& data) { m_Data = &data; }
    void UpdateUI();
    void HideSellIcon();
    void DisposeObject() override;

    void OnTouch();

private:
    [[nodiscard]] int Wearer() const;
    [[nodiscard]] bool IsDefault() const;
    [[nodiscard]] bool IsEquipped() const;
    /// The default costume, or one that the player holds.
    [[nodiscard]] bool IsWearable() const;

    Ref<Sprite> m_SpriteOfIcon;
    Ref<Node> m_RootOfPay;
    Ref<Label> m_LabelOfPrice;
    Ref<Node> m_RootOfEquip;
    Ref<Label> m_LabelOfName;
    Ref<Node> m_RootOfPossession;
    Ref<Node> m_RootOfEquipLabel;
    Ref<Node> m_RootOfSell;
    const CostumeData* m_Data = nullptr;

    BOOST_DESCRIBE_CLASS(UIClosetSlot, (QObject), (OnTouch), (),
                         (m_SpriteOfIcon, m_RootOfPay, m_LabelOfPrice, m_RootOfEquip, m_LabelOfName, m_RootOfPossession,
                          m_RootOfEquipLabel, m_RootOfSell))
};
