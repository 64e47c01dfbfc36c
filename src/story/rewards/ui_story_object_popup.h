#pragma once

#include "framework/objects/q_layer.h"
#include "story_engine/records/vn_select_data.h"

class Label;
class Sprite;

/// Sells the story object that an option needs. The opener learns of a purchase by looking again once it has closed.
class UIStoryObjectPopup final : public Quillmoor::QLayer {
public:
    /// `CatchUp` closes it once the object is held.
    enum class kNOTIFY { CatchUp };

    void UpdateUI(const Quillmoor::VNSelectPayData& data);
    void Notify(Enum value) override;
    void OnTouchPurchase();
    void OnEscapeEvent() override;

private:
    void UpdatePay();

    Ref<Sprite> m_SpriteOfIcon;
    Ref<Label> m_LabelOfQty;
    Ref<Label> m_LabelOfObjectName;
    Ref<Sprite> m_SpriteOfPay;
    Ref<Label> m_LabelOfPrice;
    Quillmoor::VNSelectPayData m_Data;

    BOOST_DESCRIBE_CLASS(UIStoryObjectPopup, (Quillmoor::QLayer), (OnTouchPurchase), (),
                         (m_SpriteOfIcon, m_LabelOfQty, m_LabelOfObjectName, m_SpriteOfPay, m_LabelOfPrice))
};
