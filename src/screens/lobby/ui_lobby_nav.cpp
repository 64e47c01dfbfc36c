/*
 * Moves the lobby's strip of panes and keeps the rest of the screen in step with the pane in view.
 * Requests arrive through Notify: those for a pane go through UpdateState, while a reset goes
 * straight to MoveStrip. UpdateState stores the pane before anything else, because both the button
 * looks and the strip's target are read from m_State. The strip is the node of UILobby, so without
 * an open lobby the bar changes its state but slides nothing.
 */
#include "screens/lobby/ui_lobby_nav.h"

#include "data/constants.h"
#include "framework/layers/game_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/animation/tween.h"
#include "platform/scene/register.h"
#include "platform/scene/time.h"
#include "platform/ui/touch_router.h"
#include "screens/closet/ui_closet.h"
#include "screens/common/ui_touch_ignore.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/ui_lobby_nav_button.h"
#include "screens/lobby/ui_story_progress.h"
#include "screens/room/ui_room.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UILobbyNav);

void UILobbyNav::Navigate(kNOTIFY move) {
    GameManager::Instance().Notify<UILobbyNav>(move);
}

UILobbyNav::kSTATE UILobbyNav::PaneInView() {
    const auto* nav = GameManager::Instance().GetObject<UILobbyNav>();
    return nav ? nav->STATE() : kSTATE::Lobby;
}

void UILobbyNav::Initialization() {
    QLayer::Initialization();
    StayPassive();
    UpdateButtons();
    GameManager::Instance().Notify<UICloset>(UICloset::kNOTIFY::HideSellIcon);
}

void UILobbyNav::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::ShowMission: return UpdateState(kSTATE::Mission);
    case kNOTIFY::ShowCloset: return UpdateState(kSTATE::Closet);
    case kNOTIFY::ShowLobby: return UpdateState(kSTATE::Lobby);
    case kNOTIFY::ShowRoom: return UpdateState(kSTATE::Room);
    case kNOTIFY::ShowDiary: return UpdateState(kSTATE::Diary);
    case kNOTIFY::ResetMove: return MoveStrip(kRESET_DURATION);
    }
}

void UILobbyNav::UpdateState(kSTATE state) {
    m_State = state;
    UpdateButtons();
    MoveStrip(kTWEEN_DURATION);

    GameManager& layers = GameManager::Instance();
    if (state == kSTATE::Lobby) {
        layers.Show<UIStoryProgress>();
        layers.Notify<UIRoom>(UIRoom::kNOTIFY::HideSpecialUI);
        layers.Notify<UILobby>(UILobby::kNOTIFY::ShowMainButton);
    } else {
        // A button tapped while the bars were sliding away.
        if (UILobby* lobby = layers.GetObject<UILobby>())
            lobby->EndViewMode();
        layers.Hide<UIStoryProgress>();
        layers.Notify<UILobby>(UILobby::kNOTIFY::HideMainButton);
    }
    layers.Notify<UICloset>(state == kSTATE::Closet ? UICloset::kNOTIFY::ShowCharacter
                                                    : UICloset::kNOTIFY::HideCharacter);
}

void UILobbyNav::UpdateButtons() {
    for (UILobbyNavButton* button : m_ListOfButton)
        button->UpdateButtonEnable(button->State() == m_State);
}

// A reset blocks input for 0.1 seconds and a change of pane for 0.25, but the slide itself takes
// 0.25 seconds in both cases. The blocker gets one frame's time on top.
void UILobbyNav::MoveStrip(float blockingTime) {
    TouchRouter::Current().CancelTouch();
    GameManager& layers = GameManager::Instance();
    if (const auto* lobby = layers.GetObject<UILobby>())
        TweenPosition::Begin(lobby->GetNode(), kTWEEN_DURATION, {StripX(), 0, 0}, Ease::Out);
    layers.Push<UITouchIgnore>([&](UITouchIgnore& blocker) { blocker.UpdateUI(blockingTime + Time::Delta()); },
                               Constants::kTEMPLATE_UI_COMMON_TOUCH_IGNORE);
}

float UILobbyNav::StripX() const {
    constexpr float kByState[] = {kPOS_X_MISSION, kPOS_X_CLOSET, kPOS_X_LOBBY, kPOS_X_ROOM, kPOS_X_DIARY};
    // The table is indexed by the enum's value, so its order must match kSTATE: Room is 3 and
    // gives -800. A pane added to the enum needs an entry here too, or the read runs past the end.
    return kByState[static_cast<int>(m_State)];
}
