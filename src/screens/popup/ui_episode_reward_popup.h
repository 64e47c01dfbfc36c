#pragma once

#include "framework/objects/q_layer.h"

class Label;

/// The reward of a main episode, taken as it is or raised by a video. It closes only once the reward is claimed.
class UIEpisodeRewardPopup final : public Quillmoor::QLayer {
public:
    /// `CatchUp` closes it once the reward is claimed.
    enum class kNOTIFY { CatchUp };

    void Initialization() override;
    void Notify(Enum value) override;
    void OnTouchConfirm();
    void OnTouchAd();
    /// Lets the lobby go on with its greetings.
    void DisposeObject() override;

private:
    static constexpr float kSHOW_CONFIRM_BUTTON_DELAY = 2;

    Routine ShowConfirmButton();
    void Claim(bool hasWatchedVideo);

    Ref<Label> m_LabelOfTitle;
    Ref<Label> m_LabelOfAdButton;
    Ref<Node> m_RootOfConfirmButton;
    Ref<Label> m_LabelOfButton;
    RoutineHandle m_Delay;

    BOOST_DESCRIBE_CLASS(UIEpisodeRewardPopup, (QLayer), (OnTouchConfirm, OnTouchAd), (),
                         (m_LabelOfTitle, m_LabelOfAdButton, m_RootOfConfirmButton, m_LabelOfButton))
};
