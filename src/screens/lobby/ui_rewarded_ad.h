#pragma once

#include "platform/scene/node.h"
#include "screens/common/countdown.h"

class Label;

/// The button that plays a video for a few gems, so many times a day and with a wait in between.
class UIRewardedAd final : public Component {
public:
    /// Reads the day's count and the wait anew.
    void UpdateRewardedAd();
    void OnTouch();

private:
    void OnCreate() override { UpdateRewardedAd(); }
    /// The countdown stands still while the button is hidden.
    void OnEnable() override { UpdateRewardedAd(); }
    void Update(float deltaTime) override;

    void UpdateRemainTime();
    [[nodiscard]] bool IsAvailable() const;
    void RequestReward();

    Ref<Label> m_LabelOfAds;
    Ref<Node> m_RootOfPlus;
    Ref<Node> m_RootOfAdAlarm;
    Countdown m_RemainAdDT;
    bool m_IsCheckAdDT = false;

    BOOST_DESCRIBE_CLASS(UIRewardedAd, (Component), (OnTouch), (), (m_LabelOfAds, m_RootOfPlus, m_RootOfAdAlarm))
};
