#pragma once

#include "data/records/item_qty_data.h"
#include "framework/objects/q_object.h"

class Label;
class Sprite;

/// A pooled cell with one reward of a mail, or one option of the chooser.
class UIMailRewardSlot final : public Quillmoor::QObject {
public:
    void UpdateUI(const ItemQtyData& data, bool isDisable, bool isSelectable);
    void DisposeObject() override;

    [[nodiscard]] bool IsSelected() const { return m_RootOfSelector->IsActive(); }
    [[nodiscard]] const ItemQtyData& GetData() const { return m_Data; }

    void OnTouch();

private:
    static constexpr int kMAX_CELL_SIZE = 50;

    Ref<Sprite> m_SpriteOfIcon;
    Ref<Label> m_LabelOfName, m_LabelOfQTY;
    /// The cover of what is taken, and the mark of what is picked.
    Ref<Node> m_RootOfDisable, m_RootOfSelector;
    ItemQtyData m_Data;
    bool m_IsSelectable = false;

    BOOST_DESCRIBE_CLASS(UIMailRewardSlot, (QObject), (OnTouch), (),
                         (m_SpriteOfIcon, m_LabelOfName, m_LabelOfQTY, m_RootOfDisable, m_RootOfSelector))
};
