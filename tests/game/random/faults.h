#pragma once

#include "game/random/dice.h"
#include "support/game/running_game.h"
#include "support/web/loopback_server.h"

/// Stands between one launch of the game and the outside, and spoils a share of what passes. Server calls and sign-in
/// steps fail, lose their reply or are answered with rubbish; calls also come late; downloads break off or are
/// damaged; ads and offers fail. It spoils nothing until `SetShare`.
class Faults {
public:
    Faults(RunningGame& game, Dice& dice);
    ~Faults();

    /// One call in `oneIn` goes wrong; none for 0. What has been held back still arrives.
    void SetShare(int oneIn);
    /// Lets rubbish also be a JSON object, which the game cannot tell from a reply: one with parts missing or mistyped.
    void AllowForgeries() { m_MayForge = true; }
    /// Call it between frames.
    void Update();

    [[nodiscard]] bool HasForged() const { return m_HasForged; }
    /// Whether the game has asked for the account to be deleted, with whatever outcome.
    [[nodiscard]] bool HasSeenDeletion() const { return m_HasSeenDeletion; }
    [[nodiscard]] bool IsHoldingBack() const { return !m_Held.empty(); }

private:
    class Functions;
    class Auth;

    bool Strikes() { return m_OneIn > 0 && m_Dice.OneIn(m_OneIn); }
    void HoldBack(Action action);
    std::string Rubbish(const std::string& reply);
    void SpoilDownloads();
    void SpoilAds();

    RunningGame& m_Game;
    Dice& m_Dice;
    LoopbackServer m_Web;
    std::vector<std::string> m_DownloadPaths;
    /// By the time on the device's clock at which each is due.
    std::multimap<std::int64_t, Action> m_Held;
    std::int64_t m_NextChange = 0;
    int m_OneIn = 0;
    bool m_MayForge = false;
    bool m_HasForged = false;
    bool m_HasSeenDeletion = false;
};
