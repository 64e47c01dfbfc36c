#pragma once

#include "framework/objects/q_layer.h"

class UILobbyNavButton;

/// The bar at the bottom of the lobby. It knows which pane is in view, and moves the strip to another.
class UILobbyNav final : public Quillmoor::QLayer {
public:
    enum class kSTATE { Mission, Closet, Lobby, Room, Diary };
    /// `ResetMove` snaps the strip back to the pane in view.
    enum class kNOTIFY { ShowMission, ShowCloset, ShowLobby, ShowRoom, ShowDiary, ResetMove };

    /// Notifies the bar, if it is open.
    static void Navigate(kNOTIFY move);
    /// The lobby's own while there is no bar.
    [[nodiscard]] static kSTATE PaneInView();

    void Initialization() override;
    void Notify(Enum value) override;

    [[nodiscard]] kSTATE STATE() const { return m_State; }
    void UpdateState(kSTATE state);

private:
    static constexpr float kRESET_DURATION = 0.1f;
    static constexpr float kTWEEN_DURATION = 0.25f;
    static constexpr float kPOS_X_MISSION = 1600;
    static constexpr float kPOS_X_CLOSET = 800;
    static constexpr float kPOS_X_LOBBY = 0;
    static constexpr float kPOS_X_ROOM = -800;
    static constexpr float kPOS_X_DIARY = -1600;

    void UpdateButtons();
    /// Ends the touch under way, slides to the pane in view, and ignores input for `blockingTime`.
    void MoveStrip(float blockingTime);
    [[nodiscard]] float StripX() const;

    std::vector<Ref<UILobbyNavButton>> m_ListOfButton;
    kSTATE m_State = kSTATE::Lobby;

    BOOST_DESCRIBE_CLASS(UILobbyNav, (QLayer), (), (), (m_ListOfButton))
};
