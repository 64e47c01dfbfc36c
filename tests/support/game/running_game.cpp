/*
 * Runs the real server and the whole game together, and plays by taps and direct requests until a
 * wanted state is reached. Construction goes in order: content, server, optional relay, backend,
 * start scene, each step resting on those before it. The steps answer false when a wait runs out,
 * having logged what was open, so they chain with && and stop at the first failure.
 */
#include "support/game/running_game.h"

#include "base/files.h"
#include "base/log.h"
#include "data/network/network_manager.h"
#include "screens/startup/initialization.h"
#include "server/server.h"
#include "story/story_manager.h"
#include "support/scripted_sdk.h"
#include "support/web/fault_relay.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPopupButton = "UIPopUpButton";

bool IsBusy() {
    return std::ranges::any_of(OpenLayers(), [](const std::string& layer) {
        return layer == "UINetworkProgress" || layer == "UITouchIgnore" || layer == "UIFade";
    });
}

} // namespace

RunningGame::RunningGame(const GameOptions& options)
    : Harness({.dataFolder = options.dataFolder, .screenSize = options.screenSize, .seed = options.seed}),
      m_Sdk(std::make_unique<ScriptedSdk>()) {
    Phone().locale = options.locale;
    WriteContent(options);
    // The server reads the phone's clock, so moving that clock moves time for both sides.
    m_Server = GameServer::Server::Start({.dataFolder = DataFolder() / "server",
                                          .contentFolder = m_Content.Path(),
                                          .clock = [this] { return Phone().Now(); },
                                          .seed = options.seed});
    if (!m_Server)
        throw std::runtime_error("The server did not start");
    // With a relay, only the game is pointed at it. ServerAddress still gives the server's own
    // address, so a test's direct requests pass the relay by.
    if (options.relay)
        m_Relay = std::make_unique<FaultRelay>(ServerAddress());
    (options.drawnSamples ? UseLocalServices : UseHttpBackend)(
        *m_Sdk, ServiceSettings::AtServer(m_Relay ? m_Relay->Address() : ServerAddress()));
    if (!Initialization::OpenStartScene())
        throw std::runtime_error("The start scene did not open");
}

RunningGame::~RunningGame() {
    MainQueue::Current().WaitForWork(10);
}

void RunningGame::WriteContent(const GameOptions& options) const {
    const fs::path built = ProgramRoot() / "content";
    // The bundles are linked, but the site folder is copied, because its server.json is rewritten
    // below and the built one must stay as it is.
    fs::create_directory_symlink(built / "AOS", m_Content / "AOS");
    fs::copy(built / "site", m_Content / "site", fs::copy_options::recursive);

    const fs::path file = m_Content / "site/server.json";
    Json site = Json::parse(ReadFile(file).value_or(""));
    for (const auto& [item, quantity] : options.extraItems)
        site["STARTING_ITEMS"].push_back({{"ITEM_CODE", item}, {"QTY", quantity}});
    // The patch comes after the extra items, so a STARTING_ITEMS array in it replaces the whole
    // list, extras included, and a null removes its key.
    site.merge_patch(Json::parse(options.sitePatch));
    WriteFile(file, site.dump());
}

fs::path RunningGame::BundleFolder() {
    return ProgramRoot() / "content/AOS/1";
}

ScriptedSdk& RunningGame::Outside() {
    return *m_Sdk;
}

FaultRelay& RunningGame::Relay() {
    if (!m_Relay)
        throw std::logic_error("This game was started without a relay");
    return *m_Relay;
}

const std::string& RunningGame::ServerAddress() const {
    return m_Server->Address();
}

bool RunningGame::Require(const std::function<bool()>& condition, std::string_view what, float seconds) {
    if (WaitUntil(condition, seconds))
        return true;
    std::string open;
    for (const std::string& layer : OpenLayers())
        open += " " + layer;
    Log::Error("Waited in vain for {0}; open:{1}", what, open);
    return false;
}

bool RunningGame::IsOpen(std::string_view layer) {
    return std::ranges::count(OpenLayers(), layer) > 0;
}

bool RunningGame::Reach(std::string_view layer, float seconds) {
    return Require([&] { return TopLayer() == layer && !IsBusy(); }, layer, seconds);
}

bool RunningGame::Settle() {
    // One frame passes first, so that what the last action set off can put up its busy layer
    // before the check.
    Frame();
    return Require([] { return !IsBusy(); }, "quiet");
}

bool RunningGame::Press(std::string_view name, int index) {
    return Require([&] { return FindTarget(name, index).has_value(); }, name) && Tap(name, index) && Settle();
}

bool RunningGame::AnswerYes() {
    // Where there are two buttons, yes is the second, index 1. A pop-up with a single button has
    // only index 0.
    return Reach("UIPopUp") && Press(kPopupButton, FindTarget(kPopupButton, 1) ? 1 : 0);
}

bool RunningGame::AnswerNo() {
    return Reach("UIPopUp") && Press(kPopupButton);
}

bool RunningGame::Await(const std::function<void(Action)>& request) {
    // The flag is shared because a reply may come after the wait has run out and this function has
    // returned, when a reference to a local would dangle.
    const auto isDone = std::make_shared<bool>(false);
    request([isDone] { *isDone = true; });
    return Require([&] { return *isDone; }, "a reply");
}

bool RunningGame::ReachTitle() {
    // This condition acts as well as tests. Each time it is asked, it clears at most one obstacle,
    // the logo, the sample notice or a pop-up, so these may come in any order and number.
    const auto isReady = [this] {
        if (TopLayer() == "UITitleLogo")
            Back();
        else if (TopLayer() == "UIPopUp" || CanTap("SampleContinue"))
            CanTap("SampleContinue") ? Tap("SampleContinue") : AnswerYes();
        return !IsBusy() && CanTap("OnTouchStart");
    };
    return Require(isReady, "the title");
}

// Asks for the next episode on each round, so it goes on from wherever the player stands. With
// `episode` 2 and nothing cleared, indexes 1 and 2 are cleared and 3 ends the loop. Answers true
// at once when the player is already past `episode`.
bool RunningGame::ClearEpisodesThrough(int episode, const std::vector<int>& choices) {
    NetworkManager& network = NetworkManager::Instance();
    for (;;) {
        const DirectionData* next = StoryManager::GetNextDirectionData();
        if (!next || next->INDEX > episode)
            return true;
        const auto clear = [&](const Action& done) {
            network.ReqClearStory(*next, choices, [done](const RewardQueue&) { done(); });
        };
        const auto skip = [&](Action done) { network.ReqSkipStory(*next, std::move(done)); };
        const auto start = [&](Action done) { network.ReqStartStory(next->INDEX, std::move(done)); };
        // A special episode takes one skip request. The others must be started before they are
        // cleared, and a reply that fails to come ends the whole run.
        if (!(next->TYPE == DirectionData::kTYPE::Special ? Await(skip) : Await(start) && Await(clear)))
            return false;
        // A NEXT of 0 means that nothing follows, so the loop ends even if `episode` is higher.
        if (next->SCENE_NUMBER.NEXT == 0)
            return true;
    }
}

bool RunningGame::ReachLobby(int episode) {
    NetworkManager& network = NetworkManager::Instance();
    // The name, the episodes and the tutorial are settled by requests while the title is still up,
    // so the tap on start comes when that progress is already made.
    return ReachTitle() && Await([&](Action done) { network.ReqInputName("Wren", std::move(done)); }) &&
           ClearEpisodesThrough(episode) && Await([&](Action done) { network.ReqTutorialClear(std::move(done)); }) &&
           Press("OnTouchStart") && DismissGreetings();
}

bool RunningGame::DismissGreetings() {
    constexpr int kMostGreetings = 20;
    // The number of greetings varies, so each round closes one and looks again: after three of
    // them, the fourth check finds the lobby. The limit stops a screen that will not close from
    // holding the test forever, and the Reach below decides the result.
    for (int i = 0; i < kMostGreetings && Settle() && TopLayer() != "UILobby"; ++i) {
        if (TopLayer() == "UIAttendance" || TopLayer() == "UIEpisodeRewardPopup")
            Press("OnTouchConfirm");
        else
            Back();
    }
    return Reach("UILobby", 1);
}
