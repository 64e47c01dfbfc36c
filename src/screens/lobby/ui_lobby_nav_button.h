#pragma once

#include "screens/lobby/ui_lobby_nav.h"

/// The navigation bar's button for one pane.
class UILobbyNavButton final : public Quillmoor::QObject {
public:
    [[nodiscard]] UILobbyNav::kSTATE State() const { return m_State; }
    /// The enabled look is that of the pane in view.
    void UpdateButtonEnable(bool isEnable);
    void OnTouch();

private:
    UILobbyNav::kSTATE m_State = UILobbyNav::kSTATE::Lobby;
    Ref<Node> m_RootOfEnable;
    Ref<Node> m_RootOfDisable;

    BOOST_DESCRIBE_CLASS(UILobbyNavButton, (QObject), (OnTouch), (), (m_State, m_RootOfEnable, m_RootOfDisable))
};
