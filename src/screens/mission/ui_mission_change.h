#pragma once

#include "framework/objects/q_layer.h"
#include "screens/common/countdown.h"

class Label;

/// Swaps the mission for another, for a rewarded video or for gems.
class UIMissionChange final : public Quillmoor::QLayer {
public:
    /// `CatchUp` closes it once the mission has been swapped.
    enum class kNOTIFY { CatchUp };

    void Initialization() override;
    void Notify(Enum value) override;
    void OnEscapeEvent() override;

    void OnTouchAd();
    void OnTouchCash();

private:
    void Update(float deltaTime) override;

    void CheckCooldown();
    void UpdateAdLabel();
    void ReqChange(bool isAd);

    Ref<Label> m_LabelOfAd, m_LabelOfCash;
    /// Until a video may be watched.
    Countdown m_RemainTime;
    /// The mission that it would swap.
    int m_MissionIndex = 0;

    BOOST_DESCRIBE_CLASS(UIMissionChange, (QLayer), (OnTouchAd, OnTouchCash), (), (m_LabelOfAd, m_LabelOfCash))
};
