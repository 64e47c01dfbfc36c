#pragma once

#include "framework/objects/q_layer.h"

class ScrollView;
class UIViewChanceBaseSlot;
struct ShopData;

/// The odds of every random box that a product of the shop holds.
class UIViewChance final : public Quillmoor::QLayer {
public:
    void Initialization() override;
    void DisposeObject() override;
    void OnEscapeEvent() override;

private:
    void AddProduct(const ShopData& product);
    void AddBox(int itemCode);
    void StackRows();

    Ref<ScrollView> m_ScrollView;
    std::vector<Ref<UIViewChanceBaseSlot>> m_List;

    BOOST_DESCRIBE_CLASS(UIViewChance, (QLayer), (), (), (m_ScrollView))
};
