#pragma once

#include "framework/objects/q_layer.h"
#include "screens/lobby/tween_pos_modular.h"

class Grid;
class Label;
class Sprite;
class UILobbyPackageIcon;
class UIRewardedAd;
class UISkeletonCharacterSlot;

/// The hub between episodes. Its node is the strip of five panes that swipes and the navigation bar move sideways: it
/// holds the middle pane itself and opens the others as its children. Showing it greets the player with what is due.
class UILobby final : public Quillmoor::QLayer {
public:
    enum class kNOTIFY {
        UpdateStoryButton,
        UpdatePackageGrid,
        EnterStory,
        UpdateCostume,
        ShowShareButton,
        HideShareButton,
        ShowReviewPopup,
        UpdateMissionDT,
        ShowMainButton,
        HideMainButton,
        CheckEpisodeReward,
        UpdateRemainAdTime,
        UpdateCharacter,
        CatchUp,
    };
    enum class kSTORY_BUTTON { Episode, Critical, Ending, HiddenEnding, Special };

    /// A new player goes straight into the first episode.
    void Initialization() override;
    void Show() override;
    /// The top bar stays.
    void Hide() override;
    void DisposeObject() override;
    void Notify(Enum value) override;
    void OnEscapeEvent() override;

    void OnTouchEnterStory();
    void OnTouchOfferwall();
    void OnTouchMission();
    /// Slides every control off the screen, or back.
    void OnTouchViewMode();
    /// Brings the controls back, when view mode is on. Another pane would have neither them nor the catcher.
    void EndViewMode();

    void OnPress(bool isDown) override;
    void OnDrag(Vec2 delta) override;

private:
    static constexpr float kTWEEN_TIME = 1.6f;

    void OnFocus(bool hasFocus) override;

    void OpenPanes();
    void AddViewModeTweens();
    void AddPackageIcons();
    void UpdateCharacter();
    void UpdateCostume();
    void UpdateStoryButton();
    void UpdateRewardedAd();
    void UpdateOfferSale();
    void UpdatePackageIcons();

    void ShowNotices();
    void CheckReviewPopup();

    void EnterStory();
    [[nodiscard]] bool CanSwipe() const;
    void OnSwipeRight();
    void OnSwipeLeft();
    void ToggleViewMode();
    Routine MoveViewMode(TweenPosModular::kTWEEN_TYPE type);

    Ref<Node> m_RootOfGUI;
    /// The tens, then the units.
    std::vector<Ref<Sprite>> m_SpriteOfSceneNumbers;
    /// In the order of `kSTORY_BUTTON`.
    std::vector<Ref<Node>> m_RootOfStoryButtons;
    Ref<Node> m_RootOfMainEpisodeReward;
    Ref<Label> m_LabelOfReward;
    Ref<Grid> m_GridOfPackage;
    Ref<Node> m_TransOfCharacter;
    OptionalRef<UIRewardedAd> m_RewardedAd;
    Ref<Node> m_RootOfParticle;
    Ref<Node> m_RootOfRoomBG;
    /// How far the strip must be dragged for a swipe.
    float m_TargetDragDistance = 0;
    float m_CurrentDragDistance = 0;
    bool m_HasDragged = false;
    /// The finger moves this many times as far as the strip.
    float m_DistanceRatio = 1;
    /// The strip's x when the leftmost, and the rightmost, pane is in view.
    int m_LeftLimitX = 0;
    int m_RightLimitX = 0;
    Ref<Sprite> m_SpriteOfOfferSale;
    Ref<Node> m_RootOfViewModeLeft;
    Ref<Node> m_RootOfViewModeRight;
    Ref<Node> m_RootOfViewModeScreen;
    std::vector<Ref<UILobbyPackageIcon>> m_ListOfPackageIcon;
    Ref<UISkeletonCharacterSlot> m_LobbyCharacter;
    bool m_IsShowReviewPopup = false;
    bool m_IsShowNoticePopup = false;
    std::vector<TweenPosModular> m_ViewModeTweens;
    RoutineHandle m_ViewModeRoutine;
    bool m_IsEnableViewMode = false;

    BOOST_DESCRIBE_CLASS(UILobby, (QLayer), (OnTouchEnterStory, OnTouchOfferwall, OnTouchMission, OnTouchViewMode), (),
                         (m_RootOfGUI, m_SpriteOfSceneNumbers, m_RootOfStoryButtons, m_RootOfMainEpisodeReward,
                          m_LabelOfReward, m_GridOfPackage, m_TransOfCharacter, m_RewardedAd, m_RootOfParticle,
                          m_RootOfRoomBG, m_TargetDragDistance, m_DistanceRatio, m_LeftLimitX, m_RightLimitX,
                          m_SpriteOfOfferSale, m_RootOfViewModeLeft, m_RootOfViewModeRight, m_RootOfViewModeScreen))
};
