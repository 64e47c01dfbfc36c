#pragma once

#include "framework/objects/q_layer.h"

class ScrollView;
class UIViewChanceBaseSlot;
struct ShopData;

/// The odds of every random box that a product of the shop holds.
class UIViewChance final : public Quillmoor::QLayer {
public:
    /// What a drop-rates button does, its sound included.
    static void Open();

    void Initialization() override;
    void DisposeObject() override;
    void OnEscapeEvent() override;

private:
    void AddProduct(const ShopData& product);
    void AddBox(int itemCode);
    void AddRow(const std::string& name, const std::string& qty, const std::string& prob);
    void StackRows();

    Ref<ScrollView> m_ScrollView;
    std::vector<Ref<UIViewChanceBaseSlot>> m_List;

    BOOST_DESCRIBE_CLASS(UIViewChance, (QLayer), (), (), (m_ScrollView))
};
