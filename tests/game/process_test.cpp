// The real programs, started and killed from outside. QUILLMOOR_KILL_ROUNDS sets how many kills there are.

#include "base/files.h"
#include "game/random/dice.h"
#include "support/basics/child_process.h"
#include "support/game/game_test.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <thread>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace {

/// `quillmoor-drive`, played through its commands.
class DrivenGame {
public:
    /// Thrown from the command during which the program was killed.
    struct Killed {};

    explicit DrivenGame(const fs::path& data, const std::string& backend = {}) : m_Process(Command(data, backend)) {}

    /// Lets that many more commands through, and kills the program that long after it has been given the next.
    void KillAfter(int commands, std::chrono::microseconds delay) {
        m_CommandsLeft = commands;
        m_Delay = delay;
    }

    // Strictly one line out and one line back, so an answer belongs to the command just given. The
    // helpers below all go through here, which means that each of their questions counts towards
    // the kill and may throw `Killed`.
    Json Do(const std::string& command) {
        m_Process.WriteLine(command);
        // The count starts at -1 and only falls, so it never meets 0 unless `KillAfter` has set
        // it. After `KillAfter(2, ...)` the test sees 2, 1 and 0, and the third command is the
        // deadly one.
        if (m_CommandsLeft-- == 0) {
            std::this_thread::sleep_for(m_Delay);
            // A death by signal is reported as 128 plus its number. A program that had already
            // ended by itself gives another status and fails the test here.
            EXPECT_EQ(m_Process.Stop(SIGKILL), 128 + SIGKILL) << m_Process.Errors();
            throw Killed();
        }
        const std::optional<std::string> answer = m_Process.ReadLine();
        if (!answer)
            throw std::runtime_error("The game ended at '" + command + "':\n" + m_Process.Errors());
        return Json::parse(*answer);
    }

    bool Tap(const std::string& control) { return Do("tap " + control).at("ok"); }
    bool IsOpen(const std::string& layer) { return Do("until " + layer + " 0").at("ok"); }

    /// Repeats `step` until `isDone`, with a little time between.
    void Repeat(
        const std::function<bool()>& isDone, const Action& step = [] {}) {
        // `isDone` is asked before the first `step`, so `step` may not run at all. After 1000
        // turns it gives up with the game's state, so a hang ends as an error.
        for (int turn = 0; !isDone(); ++turn) {
            if (turn == kPatience)
                throw std::runtime_error("Stuck at " + Do("state").dump() + "\n" + m_Process.Errors());
            step();
            Do("wait 0.2");
        }
    }

    void Press(const std::string& control) {
        // The tap is itself the condition: it is tried until it succeeds once, and is not repeated
        // after that.
        Repeat([&] { return Tap(control); });
    }

    /// From launch, through the title's "touch to start".
    void Start() {
        Repeat([&] { return Tap("OnTouchStart"); },
               [&] {
                   if (IsOpen("UITitleLogo"))
                       Do("back");
                   else if (!Tap("SampleContinue"))
                       Tap("UIPopUpButton");
               });
    }

    /// Ends it in good order, which must have logged no error.
    void Quit() {
        // The errors are read only after the program has ended, so that its last lines are among
        // them.
        EXPECT_EQ(m_Process.Wait(), 0) << m_Process.Errors();
        EXPECT_THAT(m_Process.Errors(), Not(HasSubstr("error:")));
    }

private:
    static constexpr int kPatience = 1000;

    // Static, because it runs while the first member is still being made.
    static std::vector<std::string> Command(const fs::path& data, const std::string& backend) {
        std::vector<std::string> command{ChildProcess::Built("quillmoor-drive"), "--data-dir", data};
        if (!backend.empty())
            command.insert(command.end(), {"--backend", backend});
        return command;
    }

    ChildProcess m_Process;
    int m_CommandsLeft = -1;
    std::chrono::microseconds m_Delay{};
};

// The parameter seeds the dice and, modulo 3, picks the scenario. A round run again draws the same
// numbers, though where exactly the kill lands also depends on the machine's speed.
class Kill : public testing::TestWithParam<int> {
protected:
    /// Plays until the kill, then checks that the next launch gets past the title.
    void KillDuring(const std::function<void(DrivenGame&)>& play) {
        DrivenGame doomed(m_Folder.Path());
        // `Killed` is thrown only once the first program is dead, so the second launch finds the
        // data folder free. Any other exception, such as being stuck, fails the test.
        EXPECT_THROW(play(doomed), DrivenGame::Killed);

        DrivenGame next(m_Folder.Path());
        next.Start();
        next.Repeat([&] { return next.IsOpen("UITopBar"); });
        next.Do("wait 1");
        next.Quit();
    }

    void Doom(DrivenGame& game, int mostCommands, int longestMicroseconds) {
        // May be 0, which kills during the very next command. `Doom(game, 16, 10'000)` lets 0 to
        // 15 commands through and then waits 0 to 9999 microseconds.
        const int commands = m_Dice.Below(mostCommands);
        game.KillAfter(commands, std::chrono::microseconds(m_Dice.Below(longestMicroseconds)));
    }

    /// Signs in once more and hands over what the game then holds.
    void Inspect(const std::function<void(DataManager&)>& check) {
        // This game runs inside the test's own process but on the same data folder, so call it
        // after `KillDuring`, when both programs have ended.
        RunningGame game(m_Options);
        ASSERT_TRUE(game.ReachTitle());
        check(DataManager::Instance());
    }

    void DuringDownload() {
        KillDuring([&](DrivenGame& game) {
            game.Do("until UIBundle");
            Doom(game, 16, 10'000);
            // Has no end of its own. The exception from `Do` is the way out, here as in the other
            // scenarios.
            for (;;)
                game.Do("wait 0.034");
        });
    }

    void DuringPlay() {
        // Each flag is set only after the game has answered, so it marks what the player has been
        // shown as done. A kill before that leaves it false, and `Inspect` then demands nothing.
        bool isNamed = false, isCleared = false;
        KillDuring([&](DrivenGame& game) {
            game.Start();
            game.Do("until UIInputName");
            game.Do("type Wren");
            Doom(game, 900, 3000);
            game.Press("UIPopUpButton 1");
            game.Repeat([&] { return !game.IsOpen("UIInputName"); });
            isNamed = true;
            game.Repeat([&] { return game.IsOpen("UIFade"); },
                        [&] {
                            if (!game.Tap("Option") && !game.Tap("Confirm"))
                                game.Tap("360 400");
                        });
            isCleared = true;
            for (;;)
                game.Do("wait 0.1");
        });
        Inspect([&](DataManager& data) {
            EXPECT_TRUE(!isNamed || data.UserData()->NAME == "Wren");
            EXPECT_TRUE(!isCleared || data.IsClearStory(RunningGame::kPrologue));
        });
    }

    /// Each turn saves the settings on the device, then a purchase on the server.
    void DuringSaving() {
        constexpr int kGems = 10'000;
        m_Options.extraItems = {{Constants::kITEM_CASH, kGems}};
        std::size_t mailBefore = 0, bought = 0;
        {
            // This game prepares the account with its gems and counts its mail. The inner scope
            // ends it before the driven program opens the same folder.
            RunningGame game(m_Options);
            ASSERT_TRUE(game.ReachLobby());
            mailBefore = DataManager::Instance().UserMailData().size();
        }

        // Empty while a change is under way.
        std::optional<bool> vibrates = SettingData().VIB;
        KillDuring([&](DrivenGame& game) {
            game.Start();
            game.Repeat([&] { return game.Tap("NavLobby"); }, [&] { game.Do("back"); });
            Doom(game, 80, 2000);
            for (;;) {
                game.Press("OnTouchSetting");
                // Emptied before the press and filled again after its answer. A kill in between
                // leaves it empty, and then either value of the setting is accepted.
                const bool before = *std::exchange(vibrates, std::nullopt);
                game.Press("OnTouchVIB");
                vibrates = !before;
                game.Do("back");

                game.Press("OnTouchCash");
                game.Press("OnTouchItemTab");
                game.Press("OnTouchPurcase");
                game.Press("UIPopUpButton 1");
                game.Repeat([&] { return game.IsOpen("UIMailPopup"); });
                // Counted only when the mail popup shows. The server may have completed one more
                // purchase by the time of the kill, which is why the check below allows `bought +
                // 1`.
                ++bought;
                game.Repeat([&] { return !game.IsOpen("UIShop"); }, [&] { game.Do("back"); });
            }
        });
        Inspect([&](DataManager& data) {
            // With 3 mails before and 2 purchases seen, 5 or 6 mails pass. Four would mean a lost
            // purchase, and seven one made twice.
            EXPECT_THAT(data.UserMailData().size() - mailBefore, testing::AnyOf(bought, bought + 1));
            EXPECT_EQ(data.SettingData().VIB, vibrates.value_or(data.SettingData().VIB));
        });
    }

    LogWatch m_Log;
    TempFolder m_Folder;
    // Uses `m_Folder`, which must therefore be declared above it.
    GameOptions m_Options{.dataFolder = m_Folder.Path(), .drawnSamples = true};
    Dice m_Dice{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(Kill, LeavesAGameThatStartsAndHasLostNothingAcknowledged) {
    switch (GetParam() % 3) {
    case 0: return DuringDownload();
    case 1: return DuringPlay();
    default: return DuringSaving();
    }
}

int KillRounds() {
    const char* rounds = std::getenv("QUILLMOOR_KILL_ROUNDS");
    // The 6 rounds of a plain run go through each of the three scenarios twice. Text that is no
    // number throws.
    return rounds ? std::stoi(rounds) : 6;
}

INSTANTIATE_TEST_SUITE_P(Round, Kill, testing::Range(0, KillRounds()), testing::PrintToStringParamName());

TEST(Process, WaitsQuietlyForAServerThatIsDownAndCarriesOnWhenItIsBack) {
    const TempFolder folder;
    std::vector<std::string> serve{ChildProcess::Built("quillmoor-server"), "--data-dir", folder / "server"};
    // The server is a temporary and goes at the end of this statement, leaving an address that
    // nobody answers.
    const std::string address = ChildProcess(serve).ReadLine().value();

    DrivenGame game(folder / "game", address);
    game.Do("until UIBundle");
    game.Do("wait 20");
    EXPECT_TRUE(game.IsOpen("UIBundle"));
    EXPECT_FALSE(game.IsOpen("UIPopUp"));

    // The new server gets the old port and the old data folder, so that the waiting game can find
    // it without being told anything.
    serve.insert(serve.end(), {"--port", address.substr(address.rfind(':') + 1)});
    const ChildProcess server(serve);
    // Waits for the server to announce itself, and checks that it did come back at the same
    // address.
    ASSERT_EQ(server.ReadLine(), address);
    game.Start();
    EXPECT_TRUE(game.Do("until UIInputName").at("ok"));
    game.Quit();
}

TEST(Process, ALaunchThatCannotWorkSaysWhyInOneLineAndFails) {
    const TempFolder folder;
    WriteFile(folder / "file", "");
    DrivenGame first(folder / "taken");
    // The answer shows that the first game is up and holds its folder before the others try to
    // take it.
    first.Do("state");

    const std::pair<std::vector<std::string>, std::string> kCases[]{
        {{"--data-dir", folder / "taken"}, "already running"},
        {{"--data-dir", folder / "file/data"}, "Cannot write to the data folder"},
        {{"--data-dir", folder / "free", "--colour"}, "--colour"},
        {{"--data-dir", folder / "free", "--window", "wide"}, "--window"},
        {{"--data-dir", folder / "free"}, "no display"},
    };
    for (const auto& [arguments, reason] : kCases) {
        // The display variables are removed so that the last case, whose arguments are all in
        // order, fails for want of a display on a desktop machine too.
        std::vector<std::string> command{"env", "-uDISPLAY", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER",
                                         ChildProcess::Built("quillmoor")};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ChildProcess game(command);
        // From 128 up the status would mean death by a signal, so a crash does not pass for a
        // refusal.
        EXPECT_THAT(game.Wait(), testing::AllOf(testing::Gt(0), testing::Lt(128))) << reason;
        // The pattern has to match the whole output, so a second line fails. `reason` goes into it
        // as it is and must hold no special characters.
        EXPECT_THAT(game.Errors(), testing::MatchesRegex("error: [^\n]*" + reason + "[^\n]*\n"));
    }

    // The refused launches must not have disturbed the game that holds the folder.
    first.Start();
    first.Quit();
}

} // namespace
