#pragma once

#include "data/records/item_qty_data.h"
#include "framework/objects/q_layer.h"

class Animation;
class Label;
class Sprite;

/// Shows obtained items, one at a time. Gallery pictures are passed over: they only appear in the diary.
class UIItemPopup final : public Quillmoor::QLayer {
public:
    static void Open(RewardQueue queue);

    /// With nothing to show it closes at once.
    void UpdateUI(RewardQueue queue);
    void UpdateUI(const ItemQtyData& data);
    /// Also the confirm button: the next item, or the end.
    void OnEscapeEvent() override;
    void DisposeObject() override;

private:
    void ShowNext();

    Ref<Label> m_LabelOfItem;
    Ref<Sprite> m_SpriteOfIcon;
    Ref<Animation> m_Animation;
    RewardQueue m_Queue;

    BOOST_DESCRIBE_CLASS(UIItemPopup, (Quillmoor::QLayer), (), (), (m_LabelOfItem, m_SpriteOfIcon, m_Animation))
};
