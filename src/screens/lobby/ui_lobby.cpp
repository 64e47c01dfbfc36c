/*
 * Runs the main screen: it opens the other panes, picks the story button from the next episode,
 * greets the player and slides between panes by dragging. Initialization builds the parts in
 * order, and Show and Hide then switch the lobby together with its companion layers. Other screens
 * reach it through Notify, which mostly redraws single parts. View mode and dragging share
 * m_IsEnableViewMode, because no swipe may start while the bars are away.
 */
#include "screens/lobby/ui_lobby.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "data/lookup.h"
#include "data/network/network_manager.h"
#include "data/sounds.h"
#include "data/table_manager.h"
#include "framework/popups/popup_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/enum_extension.h"
#include "framework/util/util_manager.h"
#include "platform/scene/register.h"
#include "platform/scene/time.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/closet/ui_closet.h"
#include "screens/common/cells.h"
#include "screens/common/figure.h"
#include "screens/common/ui_touch_ignore.h"
#include "screens/diary/ui_diary.h"
#include "screens/ending/ui_ending.h"
#include "screens/lobby/greetings.h"
#include "screens/lobby/ui_lobby_nav.h"
#include "screens/lobby/ui_lobby_package_icon.h"
#include "screens/lobby/ui_rewarded_ad.h"
#include "screens/lobby/ui_story_progress.h"
#include "screens/lobby/ui_top_bar.h"
#include "screens/mission/ui_mission.h"
#include "screens/popup/ui_character_popup.h"
#include "screens/room/ui_room.h"
#include "screens/shop/offerwall.h"
#include "screens/shop/ui_shop.h"
#include "screens/tutorial/ui_tutorial.h"
#include "story/art/sprite_manager.h"
#include "story/skeleton/ui_skeleton_bounding_box.h"
#include "story/story_manager.h"

using namespace Quillmoor;
using namespace Constants;

REGISTER_COMPONENT(UILobby);

namespace {

constexpr int kQuitQuestionText = 1035;
constexpr int kEpisodeRewardText = 1520;

// How far view mode moves the controls from their resting places. A bar that rests at y 300 goes
// to 850 with kViewModeUp.
const Vec3 kViewModeLeft{-250, 0, 0};
const Vec3 kViewModeRight{550, 0, 0};
const Vec3 kViewModeUp{0, 550, 0};
const Vec3 kViewModeDown{0, -550, 0};

// May return null, which the callers have to handle.
const DirectionData* NextEpisode() {
    const DirectionData* episode = StoryManager::GetNextDirectionData();
    if (!episode)
        Log::ErrorOnce("The story has no next episode");
    return episode;
}

UILobby::kSTORY_BUTTON StoryButtonFor(const DirectionData* episode) {
    using Button = UILobby::kSTORY_BUTTON;
    // A missing episode is treated like a Main one and gives the Episode button. Ending and Hidden
    // share a button.
    switch (episode ? episode->TYPE : DirectionData::kTYPE::Main) {
    case DirectionData::kTYPE::Critical: return Button::Critical;
    case DirectionData::kTYPE::Ending:
    case DirectionData::kTYPE::Hidden: return Button::Ending;
    case DirectionData::kTYPE::Special: return Button::Special;
    default: return Button::Episode;
    }
}

// Holds when one of the episode's conditions names the costume that the player's character is
// wearing.
bool IsDressedFor(const DirectionData& episode) {
    const int costume = DataManager::Instance().GetUserCostumeState(static_cast<int>(kCHARACTER::Player));
    return FindBy(episode.IF, &IfData::NEED_INDEX, costume) != nullptr;
}

// Without story data the player does not count as new, and gets the ordinary lobby.
bool IsNewPlayer() {
    const StoryData* story = DataManager::Instance().UserStoryData();
    return story && story->SCENE_NUMBER == 0 && story->ROUND == 0;
}

} // namespace

void UILobby::Initialization() {
    QLayer::Initialization();
    PoolManager& pools = PoolManager::Instance();
    // The pools have to exist before the icons and the character below are taken from them.
    pools.Create<UISkeletonCharacterSlot>(kTEMPLATE_UI_SKELETON_CHARACTER_SLOT, 1);
    pools.Create<UISkeletonBoundingBox>(kTEMPLATE_UI_SKELETON_BOUNDING_BOX, 1);
    pools.Create<UILobbyPackageIcon>(kTEMPLATE_UI_LOBBY_PACKAGE_ICON, 1);
    // Has to precede AddViewModeTweens, which looks up the bars opened here and skips those that
    // it cannot find.
    OpenPanes();
    AddViewModeTweens();
    AddPackageIcons();
    m_LobbyCharacter = pools.Pop<UISkeletonCharacterSlot>(m_TransOfCharacter);
    UpdateCharacter();

    // The lobby starts hidden so that a new player goes straight into the story. EnterStory shows
    // it after all if the episode does not start.
    Hide();
    if (IsNewPlayer())
        OnTouchEnterStory();
    else
        Show();
}

void UILobby::OpenPanes() {
    GameManager& layers = GameManager::Instance();
    // Panes under the lobby's own node move along when OnDrag shifts it. The top bar and the
    // navigation bar are not given this parent.
    Node* const strip = &GetNode();
    layers.Push<UIStoryProgress>(kTEMPLATE_UI_LOBBY_PROGRESS, {}, strip);
    layers.Push<UITopBar>(kTEMPLATE_UI_COMMON_TOP_BAR);
    layers.Push<UILobbyNav>(kTEMPLATE_UI_LOBBY_NAV);
    layers.Push<UICloset>(kTEMPLATE_UI_CLOSET, {}, strip);
    layers.Push<UIRoom>(kTEMPLATE_UI_ROOM, {}, strip);
    layers.Push<UIDiary>(kTEMPLATE_UI_DIARY, {}, strip);
    layers.Push<UIMission>(kTEMPLATE_UI_MISSION, {}, strip);
}

void UILobby::AddViewModeTweens() {
    // The present position becomes the begin point, so this has to run while the controls are at
    // rest.
    const auto add = [this](Node& node, const Vec3& offset) {
        m_ViewModeTweens.emplace_back(node, node.Position(), offset);
    };
    const auto addLayer = [&](const QLayer* layer, const Vec3& offset) {
        if (layer)
            add(layer->GetNode(), offset);
    };
    const GameManager& layers = GameManager::Instance();
    add(*m_RootOfViewModeLeft, kViewModeLeft);
    add(*m_RootOfViewModeRight, kViewModeRight);
    addLayer(layers.GetObject<UITopBar>(), kViewModeUp);
    addLayer(layers.GetObject<UILobbyNav>(), kViewModeDown);
    addLayer(layers.GetObject<UIStoryProgress>(), kViewModeDown);
}

void UILobby::AddPackageIcons() {
    constexpr int kPackages[] = {kSHOP_LOBBY_PACKAGE_INDEX_322, kSHOP_LOBBY_PACKAGE_INDEX_323,
                                 kSHOP_LOBBY_PACKAGE_INDEX_327};
    FillGrid<UILobbyPackageIcon>(m_ListOfPackageIcon, *m_GridOfPackage, kPackages,
                                 [](UILobbyPackageIcon& icon, int shopIndex) { icon.UpdateUI(shopIndex); });
}

void UILobby::Show() {
    UpdateStoryButton();
    QLayer::Show();
    GameManager& layers = GameManager::Instance();
    layers.Show<UIStoryProgress>();
    layers.Show<UIRoom>();
    layers.Show<UICloset>();
    layers.Show<UILobbyNav>();
    layers.Show<UITopBar>();
    if (m_LobbyCharacter)
        m_LobbyCharacter->Show();

    // Until the tutorial is done, the greetings, the sale and package updates and the lobby music
    // below are all left out.
    if (const UserData* player = DataManager::Instance().UserData(); player && player->TUTORIAL == 0) {
        layers.Push<UITutorial>(kTEMPLATE_UI_TUTORIAL);
        return;
    }
    // Only the notices wait for the attendance pop-up. The calls that follow run at once.
    Greetings::AttendanceThen(Tied([this] { ShowNotices(); }));
    Greetings::ClearRewards();
    UpdateRewardedAd();
    UpdateOfferSale();
    UpdatePackageIcons();
    // Comes after the greetings, because the question is held back when one of them is on top.
    CheckReviewPopup();
    SoundManager::Instance().PlayBGM(kBUNDLE::BGM, kBGM::LOBBY);
}

void UILobby::Hide() {
    QLayer::Hide();
    // That has ended the view mode's routine, which may have been bringing the bars back.
    for (const TweenPosModular& tween : m_ViewModeTweens)
        tween.Lerp(TweenPosModular::kTWEEN_TYPE::ToBeginPoint, 1);
    // The top bar is not among these, so a screen that wants it gone, as UIEndingIllust does,
    // hides it itself.
    GameManager& layers = GameManager::Instance();
    layers.Hide<UIStoryProgress>();
    layers.Hide<UICloset>();
    layers.Hide<UIRoom>();
    layers.Hide<UILobbyNav>();
    if (m_LobbyCharacter)
        m_LobbyCharacter->Hide();
}

void UILobby::DisposeObject() {
    DismissFigure(m_LobbyCharacter);
    GameManager::DisposeObjectList(m_ListOfPackageIcon);
    QLayer::DisposeObject();
}

void UILobby::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::UpdateStoryButton: return UpdateStoryButton();
    case kNOTIFY::UpdatePackageGrid: return m_GridOfPackage->Reposition();
    case kNOTIFY::EnterStory: return EnterStory();
    case kNOTIFY::UpdateCostume: return UpdateCostume();
    case kNOTIFY::ShowReviewPopup: return CheckReviewPopup();
    case kNOTIFY::ShowMainButton: return m_RootOfGUI->SetActive(true);
    case kNOTIFY::HideMainButton: return m_RootOfGUI->SetActive(false);
    case kNOTIFY::CheckEpisodeReward: return Greetings::EpisodeReward();
    case kNOTIFY::UpdateRemainAdTime: return UpdateRewardedAd();
    case kNOTIFY::UpdateCharacter: return UpdateCharacter();
    case kNOTIFY::CatchUp:
        // Not the package icons: one that comes on offer opens its pop-up, which waits for the lobby to be shown.
        UpdateStoryButton();
        UpdateCharacter();
        return UpdateRewardedAd();
    // These are accepted but change nothing in the lobby.
    case kNOTIFY::ShowShareButton:
    case kNOTIFY::HideShareButton:
    case kNOTIFY::UpdateMissionDT: return;
    }
}

void UILobby::OnEscapeEvent() {
    PopupManager::Instance().ShowYesNoPopup(kQuitQuestionText, [] { UtilManager::Instance().KillApp(); });
}

void UILobby::OnFocus(bool hasFocus) {
    // Time has passed while the app was in the background, so the ad's state may be out of date.
    if (hasFocus)
        UpdateRewardedAd();
}

void UILobby::UpdateCharacter() {
    // One above the lobby's depth, to place the figure in front of it.
    if (m_LobbyCharacter)
        m_LobbyCharacter->UpdateUI(DressedFigure(DataManager::Instance().GetLobbyCharacter()), Depth() + 1);
}

void UILobby::UpdateCostume() {
    const DataManager& data = DataManager::Instance();
    // The costume's number serves as its name, so costume 3 is passed on as "3".
    if (m_LobbyCharacter)
        m_LobbyCharacter->UpdateCostume(std::to_string(data.GetUserCostumeState(data.GetLobbyCharacter())));
}

void UILobby::UpdateStoryButton() {
    const DirectionData* episode = NextEpisode();
    const kSTORY_BUTTON button = StoryButtonFor(episode);
    // A button's place in the list is its value in kSTORY_BUTTON, so the list has to keep the
    // order of the enum.
    for (std::size_t i = 0; i < m_RootOfStoryButtons.size(); ++i)
        m_RootOfStoryButtons[i]->SetActive(static_cast<kSTORY_BUTTON>(i) == button);

    if (episode && button == kSTORY_BUTTON::Episode) {
        const int number = episode->SCENE_NUMBER.CURRENT;
        // Scene 47 gives 4 in front and 7 at the back, and scene 5 gives 0 and 5. A hundreds digit
        // is not drawn.
        SpriteManager::Instance().UpdateImageFont(*m_SpriteOfSceneNumbers.front(), number / 10 % 10);
        SpriteManager::Instance().UpdateImageFont(*m_SpriteOfSceneNumbers.back(), number % 10);
    }

    // Asks for the type and not the button, because the Episode button also stands for a missing
    // episode and for types without a button of their own.
    m_RootOfMainEpisodeReward->SetActive(episode && episode->TYPE == DirectionData::kTYPE::Main);
    const int reward = TableManager::Instance().GetValue(kVALUE_MAIN_EPISODE_REWARD);
    m_LabelOfReward->SetText(BundleText(kEpisodeRewardText, reward));
}

void UILobby::UpdateRewardedAd() {
    if (m_RewardedAd)
        m_RewardedAd->UpdateRewardedAd();
}

void UILobby::UpdateOfferSale() {
    const CurrencySaleData* sale = TableManager::Instance().GetCurrencySaleData();
    const std::int64_t now = NetworkManager::Instance().GetCurrentTime();
    // Both ends belong to the sale: from 100 to 200, the mark shows at 100 and at 200, but not at
    // 201.
    m_SpriteOfOfferSale->GetNode().SetActive(sale && sale->UNIXTIME.STDT <= now && now <= sale->UNIXTIME.EDDT);
}

void UILobby::UpdatePackageIcons() {
    for (UILobbyPackageIcon* icon : m_ListOfPackageIcon)
        icon->Refresh();
    // The grid is laid out after the icons have been refreshed, since that can change which of
    // them are on offer.
    m_GridOfPackage->Reposition();
}

void UILobby::ShowNotices() {
    // Once the notices have been dealt with, or in a review build, the chain goes straight to the
    // sale.
    if (m_IsShowNoticePopup || DataManager::Instance().IsReviewBuild())
        return Greetings::CurrencySale();
    Greetings::NoticesThen(Tied([this] {
        // Set in the continuation and not before, so the notices count as shown only when the
        // chain has moved past them.
        m_IsShowNoticePopup = true;
        Greetings::CurrencySale();
    }));
}

void UILobby::CheckReviewPopup() {
    if (m_IsShowReviewPopup || !Greetings::IsReviewQuestionDue())
        return;
    UICharacterPopup::Open(UICharacterPopup::kNOTIFY::Review);
    // Keeps later calls, from Show or from a notification, from asking again.
    m_IsShowReviewPopup = true;
}

void UILobby::OnTouchEnterStory() {
    const DirectionData* episode = NextEpisode();
    // Without an episode the lock sound plays, but the switch still goes on to EnterStory by way
    // of the Episode button.
    PlaySound(episode ? kSFX::EPISODE : kSFX::LOCK);
    GameManager& layers = GameManager::Instance();
    switch (StoryButtonFor(episode)) {
    case kSTORY_BUTTON::Critical:
        // The Critical button comes only from an existing episode, so the pointer is not null
        // here.
        if (IsDressedFor(*episode))
            return EnterStory();
        return UICharacterPopup::Open(UICharacterPopup::kNOTIFY::Critical);
    case kSTORY_BUTTON::Ending:
    case kSTORY_BUTTON::HiddenEnding: return layers.Push<UIEnding>(kTEMPLATE_UI_ENDING);
    case kSTORY_BUTTON::Special:
        // Brings the room into view before it is asked for its special page.
        UILobbyNav::Navigate(UILobbyNav::kNOTIFY::ShowRoom);
        return layers.Notify<UIRoom>(UIRoom::kNOTIFY::ShowSpecialUI);
    case kSTORY_BUTTON::Episode: return EnterStory();
    }
}

void UILobby::EnterStory() {
    // A new player's lobby is hidden already, and would leave an empty screen if the episode did not start.
    const auto showIfHidden = [this] {
        if (!GetNode().IsActive())
            Show();
    };
    // The first callback hides the lobby. The second is for an episode that does not start, and
    // leaves a lobby that is still visible alone.
    StoryManager::Instance().EnterStory(Tied([this] { Hide(); }), Tied(showIfHidden));
}

void UILobby::OnTouchOfferwall() {
    PlaySound(kSFX::PURCHASE);
    GameManager::Instance().Notify<UIShop>(UIShop::kNOTIFY::ShowPackage);
    OpenOfferwall();
}

void UILobby::OnTouchMission() {
    if (DataManager::Instance().GetCurrentMissionData()) {
        PlaySound(kSFX::CONFIRM);
        UILobbyNav::Navigate(UILobbyNav::kNOTIFY::ShowMission);
    } else if (const int replacement = TableManager::Instance().PickMission(0)) {
        // Asks for a mission and runs this method again from the reply, which opens the pane if
        // there is a mission by then. A pick of 0 means that there is none to ask for.
        NetworkManager::Instance().ReqChangeMission(replacement, Tied([this] { OnTouchMission(); }));
    } else {
        Log::ErrorOnce("The table MISSION has no rows");
        PlaySound(kSFX::LOCK);
    }
}

void UILobby::OnTouchViewMode() {
    PlayConfirm();
    ToggleViewMode();
}

// Does nothing outside view mode, so it can be called without checking first.
void UILobby::EndViewMode() {
    if (m_IsEnableViewMode)
        ToggleViewMode();
}

void UILobby::ToggleViewMode() {
    m_IsEnableViewMode = !m_IsEnableViewMode;
    m_RootOfViewModeScreen->SetActive(m_IsEnableViewMode);
    // The earlier move has to end first, or two routines would pull the same nodes toward opposite
    // points.
    m_ViewModeRoutine.Stop();
    using enum TweenPosModular::kTWEEN_TYPE;
    m_ViewModeRoutine = StartRoutine(MoveViewMode(m_IsEnableViewMode ? ToEndPoint : ToBeginPoint));
}

Routine UILobby::MoveViewMode(TweenPosModular::kTWEEN_TYPE type) {
    // Each ratio applies to the distance still left. In four frames at 0, 0.25, 0.5 and 0.75 of
    // the time, 100 units shrink to 100, 75, 37.5 and about 9.4.
    for (float time = 0; time < kTWEEN_TIME; time += Time::Delta()) {
        for (const TweenPosModular& tween : m_ViewModeTweens)
            tween.Lerp(type, time / kTWEEN_TIME);
        co_await NextFrame();
    }
}

bool UILobby::CanSwipe() const {
    // In view mode another pane would have neither the navigation bar nor the catcher that brings it back.
    return !m_IsEnableViewMode && !GameManager::Instance().HasKey<UITouchIgnore>();
}

void UILobby::OnPress(bool isDown) {
    m_CurrentDragDistance = 0;
    // The exchange stands first so that the flag is cleared in any case, on a press and in view
    // mode too. Only a release after a drag sends the strip back to its pane.
    if (std::exchange(m_HasDragged, false) && !isDown && CanSwipe())
        UILobbyNav::Navigate(UILobbyNav::kNOTIFY::ResetMove);
}

void UILobby::OnDrag(Vec2 delta) {
    if (!CanSwipe())
        return;
    m_HasDragged = true;
    // Turns the pointer's movement into the strip's units: with a ratio of 2, a delta of 30 moves
    // it by 15.
    const float step = delta.x / m_DistanceRatio;
    const float x = GetNode().Position().x + step;
    // The right limit is the lower bound, and must not exceed the left one for the clamp to be
    // valid.
    const float limitedX = std::clamp<float>(x, m_RightLimitX, m_LeftLimitX);
    GetNode().SetPosition(Vec2{limitedX, 0});

    // Pulling against a limit resets the distance, so it cannot build up to a swipe at the end of
    // the strip.
    m_CurrentDragDistance = x == limitedX ? m_CurrentDragDistance + step : 0;
    // With a target of 100, steps of 60 and 50 add up to 110 and make a swipe, while exactly 100
    // does not.
    if (std::abs(m_CurrentDragDistance) <= m_TargetDragDistance)
        return;
    // Reading the distance also clears it, so a finger that keeps moving has to cover the whole
    // target again for the next swipe.
    if (std::exchange(m_CurrentDragDistance, 0) > 0)
        OnSwipeRight();
    else
        OnSwipeLeft();
}

// The closet, the lobby and the room lie side by side in that order. A swipe to the right goes one
// pane back, and does nothing from the closet.
void UILobby::OnSwipeRight() {
    if (UILobbyNav::PaneInView() == UILobbyNav::kSTATE::Room) {
        // Undoes what OnSwipeLeft has set on the way into the room.
        m_RootOfParticle->SetActive(true);
        m_RootOfRoomBG->SetActive(false);
        UILobbyNav::Navigate(UILobbyNav::kNOTIFY::ShowLobby);
        UpdateRewardedAd();
    } else if (UILobbyNav::PaneInView() == UILobbyNav::kSTATE::Lobby) {
        UILobbyNav::Navigate(UILobbyNav::kNOTIFY::ShowCloset);
    }
}

// Goes one pane forward, from the closet to the lobby or from the lobby to the room, and does
// nothing from the room.
void UILobby::OnSwipeLeft() {
    if (UILobbyNav::PaneInView() == UILobbyNav::kSTATE::Lobby) {
        UILobbyNav::Navigate(UILobbyNav::kNOTIFY::ShowRoom);
        const Vec2 ratio = GameManager::Instance().Ratio();
        m_RootOfParticle->SetActive(false);
        // The room's background needs an x ratio above the y ratio, so equal ratios leave it off.
        m_RootOfRoomBG->SetActive(ratio.x > ratio.y);
    } else if (UILobbyNav::PaneInView() == UILobbyNav::kSTATE::Closet) {
        UILobbyNav::Navigate(UILobbyNav::kNOTIFY::ShowLobby);
        UpdateRewardedAd();
    }
}
