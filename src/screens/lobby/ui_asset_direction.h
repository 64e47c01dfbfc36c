#pragma once

#include "framework/objects/q_object.h"

class Label;
class Sprite;

/// The pooled gain or loss that floats away from a count of the top bar. Its clip sends it back to the pool.
class UIAssetDirection final : public Quillmoor::QObject {
public:
    void UpdateUI(int itemCode, int qty);
    void DisposeObject() override;

private:
    Ref<Sprite> m_SpriteOfItem;
    Ref<Label> m_LabelOfQty;

    BOOST_DESCRIBE_CLASS(UIAssetDirection, (QObject), (), (), (m_SpriteOfItem, m_LabelOfQty))
};
