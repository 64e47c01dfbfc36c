// The real window on a virtual X server, played with real mouse and key events. A twin of the game, played off screen
// one step ahead, says where each control is and how it looks, so every wait is for something that a player would see.

#include "base/files.h"
#include "base/format.h"
#include "support/basics/child_process.h"
#include "support/game/game_test.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

/// A place in the window, and the whole picture that it is part of.
struct Sight {
    int x, y;
    Image picture;
};

class RealWindow : public GameTest {
protected:
    RealWindow() : GameTest({.screenSize = {kWidth, kHeight}, .drawnSamples = true}) {}

    ~RealWindow() override {
        m_Game.Stop(SIGKILL);
        m_Screen.Stop(SIGTERM);
    }

    /// The control as the twin shows it, once it has come to rest.
    Sight Look(std::string_view control, int index = 0) {
        EXPECT_TRUE(WaitUntil([&] { return FindTarget(control, index).has_value(); })) << control;
        Wait(1);
        const Vec2 point = FindTarget(control, index).value().screenPoint;
        return {static_cast<int>(point.x), kHeight - static_cast<int>(point.y), Picture()};
    }

    void Xdotool(std::vector<std::string> command) const {
        command.insert(command.begin(), {"env", m_Display, "xdotool"});
        ChildProcess tool(command);
        EXPECT_EQ(tool.Wait(), 0) << tool.Errors();
    }

    void Click(int x, int y) const { Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}); }

    /// Waits until the window shows the same around that place, and does `meanwhile` as long as it does not.
    [[nodiscard]] bool Shows(
        const Sight& sight, const Action& meanwhile = [] {}) const {
        for (const auto end = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < end;) {
            if (IsOnScreen(sight))
                return true;
            meanwhile();
            std::this_thread::sleep_for(200ms);
        }
        ADD_FAILURE() << "The game said:\n" << m_Game.Errors();
        return false;
    }

    TempFolder m_Files;
    ChildProcess m_Screen{{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", m_Files.Path(),
                           "-screen", "0", Format("{0}x{1}x24", kWidth, kHeight)}};
    std::string m_Display = "DISPLAY=:" + m_Screen.ReadLine().value_or("");
    /// The desktop's own libraries keep a few blocks to the end, which a leak check would count against the game.
    ChildProcess m_Game{{"env", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER", "LC_ALL=C.UTF-8", "ALSOFT_DRIVERS=null",
                         "LSAN_OPTIONS=detect_leaks=0", m_Display, ChildProcess::Built("quillmoor"), "--data-dir",
                         m_Files / "data", "--window", Format("{0}x{1}", kWidth, kHeight)}};

private:
    bool IsOnScreen(const Sight& sight) const {
        constexpr int kReachX = 40, kReachY = 10, kTolerance = 6;
        // The server's frame buffer ends in the pixels: blue, green, red and a spare byte.
        const std::string buffer = ReadFile(m_Files / "Xvfb_screen0").value();
        const auto* screen = reinterpret_cast<const std::uint8_t*>(&buffer.at(buffer.size() - kWidth * kHeight * 4));
        int difference = 0, samples = 0;
        for (int y = sight.y - kReachY; y < sight.y + kReachY; ++y) {
            for (int x = sight.x - kReachX; x < sight.x + kReachX; ++x, samples += 3) {
                const Pixel wanted = sight.picture.Pixels()[y * kWidth + x];
                const std::uint8_t* shown = screen + (y * kWidth + x) * 4;
                difference +=
                    std::abs(shown[0] - wanted.b) + std::abs(shown[1] - wanted.g) + std::abs(shown[2] - wanted.r);
            }
        }
        return difference < kTolerance * samples;
    }
};

TEST_F(RealWindow, GoesFromAFirstLaunchToTheFirstChoiceByMouseAndKeys) {
    // Above the choices and the name's dialog, so a click too many does nothing.
    constexpr Vec2 kStage{0, 440};
    const auto clickStage = [&] { Click(kWidth / 2, 100); };

    for (const char* control : {"SampleContinue", "UIPopUpButton"}) {
        const Sight button = Look(control);
        ASSERT_TRUE(Shows(button)) << control;
        Click(button.x, button.y);
        Tap(control);
    }

    Press("OnTouchStart");
    ASSERT_TRUE(Shows(Look("Submit"), clickStage));
    // There is no window manager to hand it the keyboard.
    Xdotool({"search", "--name", "Quillmoor", "windowfocus", "--sync"});
    Xdotool({"type", "Wren"});
    Xdotool({"key", "Return"});
    Type("Wren");
    const Sight yes = Look("UIPopUpButton", 1);
    ASSERT_TRUE(Shows(yes));
    Click(yes.x, yes.y);
    AnswerYes();

    for (int taps = 0; taps < 100 && !CanTap("Option"); ++taps) {
        TapAt(kStage);
        Wait(0.5f);
    }
    ASSERT_TRUE(Shows(Look("Option"), clickStage));

    Xdotool({"key", "Escape"});
    Back();
    EXPECT_TRUE(Shows(Look("UIPopUpButton"))) << "the question whether to give up";
    EXPECT_EQ(m_Game.Stop(SIGTERM), 0) << m_Game.Errors();
    EXPECT_THAT(m_Game.Errors(), testing::Not(testing::HasSubstr("error:")));
}

} // namespace
