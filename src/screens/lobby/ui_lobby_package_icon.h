#pragma once

#include "framework/objects/q_object.h"
#include "screens/common/countdown.h"

class Label;
class Sprite;

/// The lobby's pooled icon of a story package. It shows only while the package is on offer, and counts that time down.
class UILobbyPackageIcon final : public Quillmoor::QObject {
public:
    void UpdateUI(int shopIndex);
    /// Reads the time left anew. An offer that has just begun opens its pop-up.
    void Refresh();
    void OnTouch();
    void DisposeObject() override;

private:
    /// The countdown stands still while another pane is in view.
    void OnEnable() override { ReadTimeLeft(); }
    void Update(float deltaTime) override;

    void ReadTimeLeft();
    void UpdateVisibility();

    Ref<Sprite> m_Sprite;
    Ref<Label> m_LabelOfExpire;
    int m_ShopIndex = 0;
    Countdown m_ExpireDT;

    BOOST_DESCRIBE_CLASS(UILobbyPackageIcon, (QObject), (OnTouch), (), (m_Sprite, m_LabelOfExpire))
};
