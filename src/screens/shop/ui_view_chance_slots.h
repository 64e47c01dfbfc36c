#pragma once

#include "framework/objects/q_object.h"

class BoxCollider;
class Label;

/// A pooled row of the drop rates, hanging from its node.
class UIViewChanceBaseSlot : public Quillmoor::QObject {
public:
    [[nodiscard]] float GetHeight() const;

private:
    Ref<BoxCollider> m_BoxCollider;

    BOOST_DESCRIBE_CLASS(UIViewChanceBaseSlot, (QObject), (), (), (m_BoxCollider))
};

/// The row that names a product.
class UIViewChanceTitle final : public UIViewChanceBaseSlot {
public:
    void UpdateUI(const std::string& name);
    void DisposeObject() override;

private:
    Ref<Label> m_Label;

    BOOST_DESCRIBE_CLASS(UIViewChanceTitle, (UIViewChanceBaseSlot), (), (), (m_Label))
};

/// One thing that a box may hold, or the heads of the three columns.
class UIViewChanceElementSlot final : public UIViewChanceBaseSlot {
public:
    void UpdateUI(const std::string& name, const std::string& qty, const std::string& prob);
    void DisposeObject() override;

private:
    Ref<Label> m_LabelOfName, m_LabelOfQty, m_LabelOfProb;

    BOOST_DESCRIBE_CLASS(UIViewChanceElementSlot, (UIViewChanceBaseSlot), (), (),
                         (m_LabelOfName, m_LabelOfQty, m_LabelOfProb))
};
