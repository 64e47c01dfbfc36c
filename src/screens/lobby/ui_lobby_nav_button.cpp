/*
 * Turns a tap into a request to the navigation bar and swaps between two looks. The tap itself
 * leaves the look alone: the bar stores its new pane first, then calls UpdateButtonEnable on its
 * buttons.
 */
#include "screens/lobby/ui_lobby_nav_button.h"

#include "platform/scene/register.h"

REGISTER_COMPONENT(UILobbyNavButton);

namespace {

UILobbyNav::kNOTIFY MoveTo(UILobbyNav::kSTATE pane) {
    using enum UILobbyNav::kNOTIFY;
    switch (pane) {
    case UILobbyNav::kSTATE::Mission: return ShowMission;
    case UILobbyNav::kSTATE::Closet: return ShowCloset;
    case UILobbyNav::kSTATE::Lobby: return ShowLobby;
    case UILobbyNav::kSTATE::Room: return ShowRoom;
    case UILobbyNav::kSTATE::Diary: return ShowDiary;
    }
    // Reached only by a value outside the enum; the bar then keeps its pane.
    return ResetMove;
}

} // namespace

void UILobbyNavButton::UpdateButtonEnable(bool isEnable) {
    m_RootOfEnable->SetActive(isEnable);
    m_RootOfDisable->SetActive(!isEnable);
}

void UILobbyNavButton::OnTouch() {
    UILobbyNav::Navigate(MoveTo(m_State));
}
