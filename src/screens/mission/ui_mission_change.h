#pragma once

#include "framework/objects/q_layer.h"
#include "screens/common/countdown.h"

class Label;

/// Swaps the mission for another, for a rewarded video or for gems.
class UIMissionChange final : public Quillmoor::QLayer {
public:
    void Initialization() override;
    void OnEscapeEvent() override;

    void OnTouchAd();
    void OnTouchCash();

private:
    void Update(float deltaTime) override;

    void UpdateAdLabel();
    void ReqChange(bool isAd);

    Ref<Label> m_LabelOfAd, m_LabelOfCash;
    /// Until a video may be watched.
    Countdown m_RemainTime;

    BOOST_DESCRIBE_CLASS(UIMissionChange, (QLayer), (OnTouchAd, OnTouchCash), (), (m_LabelOfAd, m_LabelOfCash))
};
