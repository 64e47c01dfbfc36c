#pragma once

#include "framework/objects/q_layer.h"
#include "screens/common/countdown.h"

class Label;
class Sprite;
class TextureWidget;

/// The lobby's leftmost pane: starts a timed mission, counts it down, shortens it and collects its reward.
class UIMission final : public Quillmoor::QLayer {
public:
    enum class kSTATE { Prepare, InProgress, Finish };
    /// `Change`: the mission has been swapped for another.
    enum class kNOTIFY { Change, CatchUp };

    void Initialization() override;
    void Notify(Enum value) override;

    /// Starts the mission, or collects it.
    void OnTouchConfirm();
    void OnTouchChange();
    void OnTouchReductionWithAd();
    void OnTouchReductionWithCash();

private:
    static constexpr int kLOCATION_HEIGHT = 244;
    static constexpr int kLOCATION_WIDTH = 420;
    static constexpr double kAD_STEP = 0.1;

    void Update(float deltaTime) override;
    // The countdowns stand still without focus, and while an episode hides the lobby.
    void OnFocus(bool hasFocus) override;
    void OnEnable() override;

    /// Reads the mission and both countdowns afresh from the player record and the server's clock.
    void CheckState();
    void UpdateMissionInfo();
    void ShowControls(kSTATE view);
    void ShowPrepare();
    void ShowInProgress();
    void ShowFinish();
    void UpdateRemainTime();
    void UpdateRemainAdTime();
    void ReqReduction(bool isAd);

    Ref<TextureWidget> m_TextureOfLocation;
    Ref<Label> m_LabelState;
    /// Names the mission while there is no time to show.
    Ref<Label> m_LabelOfRemainTime;
    Ref<Sprite> m_SpriteOfGuage;
    Ref<Node> m_RootOfConfirmButton;
    Ref<Label> m_LabelOfConfirm;
    Ref<Node> m_RootOfChangeButton;
    Ref<Node> m_RootOfReductionButtons;
    Ref<Label> m_LabelOfReductionWithCash, m_LabelOfReductionWithAd;
    Ref<Sprite> m_SpriteOfFlash;
    std::vector<Ref<Sprite>> m_ArrayOfToolSprite;
    /// Stays `InProgress` when the time runs out on screen, until the next check.
    kSTATE m_State = kSTATE::Prepare;
    Countdown m_RemainTime;
    Countdown m_RemainAdTime{kAD_STEP};
    double m_NeedTime = 0;

    BOOST_DESCRIBE_CLASS(UIMission, (QLayer),
                         (OnTouchConfirm, OnTouchChange, OnTouchReductionWithAd, OnTouchReductionWithCash), (),
                         (m_TextureOfLocation, m_LabelState, m_LabelOfRemainTime, m_SpriteOfGuage,
                          m_RootOfConfirmButton, m_LabelOfConfirm, m_RootOfChangeButton, m_RootOfReductionButtons,
                          m_LabelOfReductionWithCash, m_LabelOfReductionWithAd, m_SpriteOfFlash, m_ArrayOfToolSprite))
};
