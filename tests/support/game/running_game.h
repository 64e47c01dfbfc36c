#pragma once

#include "support/game/open_layers.h"
#include "support/host/harness.h"

#include <map>

class FaultRelay;
struct ScriptedSdk;
namespace GameServer {
class Server;
}

struct GameOptions {
    /// Empty for a temporary folder. It also holds the server's database, so the same folder is the same player.
    std::filesystem::path dataFolder;
    Vec2 screenSize{720, 1280};
    std::uint64_t seed = 1;
    /// The device's, such as "ko_KR" or "de_DE".
    std::string locale = "en_GB";
    /// What a new player holds besides the usual, by item code.
    std::map<int, int> extraItems;
    /// A JSON merge patch for the site's server.json.
    std::string sitePatch = "{}";
    /// The drawn sample sign-ins, ads and offers, in place of scripted ones that succeed at once.
    bool drawnSamples = false;
    /// Puts a `FaultRelay` between the game and the server.
    bool relay = false;
};

/// One launch of the whole game, with the real content, against the real server, both on the harness's clock.
/// Whatever cannot be reached in time logs an error and answers false.
class RunningGame : public Harness {
public:
    explicit RunningGame(const GameOptions& options = {});
    ~RunningGame();

    /// Runs frames until that class is `TopLayer()` and neither the busy overlay nor an input block is up.
    bool Reach(std::string_view layer, float seconds = 30);
    /// Runs frames until no request, fade or input block is under way.
    bool Settle();
    /// Waits until a node of that name can be tapped, taps it and settles.
    bool Press(std::string_view name, int index = 0);
    /// Answers the message pop-up with its right button, or its only one; or with its left one.
    bool AnswerYes();
    bool AnswerNo();
    [[nodiscard]] static bool IsOpen(std::string_view layer);

    /// From launch or a restart to the title's "touch to start", signed in.
    bool ReachTitle();
    /// From launch to the lobby with nothing over it, as a named player who has finished the tutorial and cleared every
    /// episode on the way through `episode`.
    bool ReachLobby(int episode = kPrologue);
    /// Claims or closes each greeting until the lobby is on top.
    bool DismissGreetings();

    /// Shortcuts by real requests, without the screens, which hear nothing of them. They need a signed-in player.
    bool ClearEpisodesThrough(int episode, const std::vector<int>& choices = {});
    /// Calls `request(done)` and runs frames until it has called back.
    bool Await(const std::function<void(Action done)>& request);

    /// The outside services' script. Not with `drawnSamples`. Include support/scripted_sdk.h to use it.
    [[nodiscard]] ScriptedSdk& Outside();
    [[nodiscard]] const std::string& ServerAddress() const;
    /// The relay that the game speaks through. Only with `relay`. Include support/web/fault_relay.h to use it.
    [[nodiscard]] FaultRelay& Relay();

    static constexpr int kPrologue = 100;
    /// The built bundles of the version that the sample site names: all that a launch downloads, whatever other
    /// versions are packed beside them.
    [[nodiscard]] static std::filesystem::path BundleFolder();

private:
    bool Require(const std::function<bool()>& condition, std::string_view what, float seconds = 30);
    void WriteContent(const GameOptions& options) const;

    TempFolder m_Content;
    std::unique_ptr<GameServer::Server> m_Server;
    std::unique_ptr<FaultRelay> m_Relay;
    std::unique_ptr<ScriptedSdk> m_Sdk;
};
