#pragma once

#include "platform/scene/template.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "story_engine/layers/ui_base_vn_layer.h"
#include "story_engine/records/vn_select_data.h"

namespace Quillmoor {

/// The button of one option. All of them share the pool of this class.
class UIBaseSelectSlot : public QObject {
public:
    void DisposeObject() override;

    /// Keeps the option in `m_Data`, fills in its text and price, and shows the button.
    virtual void UpdateUI(const VNSelectData& data) = 0;
    [[nodiscard]] const VNSelectData& GetData() const { return m_Data; }

protected:
    Ref<Label> m_LabelOfText;
    Ref<Node> m_RootOfPay;
    Ref<Sprite> m_SpriteOfPayIcon;
    Ref<Label> m_LabelOfPay;
    VNSelectData m_Data;

    BOOST_DESCRIBE_CLASS(UIBaseSelectSlot, (QObject), (), (m_LabelOfText, m_RootOfPay, m_SpriteOfPayIcon, m_LabelOfPay),
                         ())
};

/// Offers the options of a choice point. The subclass clears the direction flag; once an option is taken it hides the
/// layer and calls the player's `MoveToSelect`.
class UIBaseSelect : public UIBaseVNLayer {
public:
    void Initialization() override;
    /// Both return the buttons to their pool.
    void DisposeObject() override;
    void Hide() override;
    void FinishDirection() override {}

    /// Adds a button for each option to those already shown.
    virtual void UpdateUI(const std::vector<VNSelectData>& list, float timeLimit);

protected:
    virtual void ShowTimeLimit(float /*timeLimit*/) {}

    /// The first button's place, and how far right and down each next one stands. A template may set them.
    float kSTART_POSITION_X = 30;
    float kSTART_POSITION_Y = -100;
    float kCELL_WIDTH = 70;
    float kCELL_HEIGHT = 80;
    std::shared_ptr<Template> m_SelectTemplate;
    std::vector<Ref<UIBaseSelectSlot>> m_List;

    BOOST_DESCRIBE_CLASS(UIBaseSelect, (UIBaseVNLayer), (),
                         (kSTART_POSITION_X, kSTART_POSITION_Y, kCELL_WIDTH, kCELL_HEIGHT, m_SelectTemplate), ())
};

} // namespace Quillmoor
