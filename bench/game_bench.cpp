// The whole game with its real content. Each wants a process of its own, since fonts and memory outlast a run.

#include "base/format.h"
#include "measure.h"
#include "platform/desktop/window.h"
#include "platform/graphics/text_layout.h"
#include "story/choices/ui_select_slot.h"
#include "story/story_manager.h"
#include "support/game/running_game.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr ImageSize kScreen{720, 1280};
constexpr int kEpisodesInARound = 11;

/// Our own part of drawing: all but the driver's.
struct Drawing {
    /// As the window does it: a frame whose pictures are not ready is drawn again once they are, and meanwhile the
    /// loop goes on. Answers whether there is a frame to show.
    bool DrawIfChanged() {
        if (stock.IsPainting() || (!std::exchange(isIncomplete, false) && !Canvas::Current().NeedsDrawing()))
            return false;
        list.SetLive(true);
        Canvas::Current().Draw(list, kScreen);
        isIncomplete = !stock.PrepareWithoutWaiting(list, {}) || !list.IsComplete();
        return !isIncomplete;
    }

    void Draw() {
        list.SetLive(false);
        Canvas::Current().Draw(list, kScreen);
        stock.Prepare(list);
    }

    DrawList list;
    TextureStock stock;
    bool isIncomplete = false;
};

/// A hasty player, who takes the first free option and spends every night alone.
class Reader : public RunningGame {
public:
    /// From the title or from where the last episode ended, to the start of the next.
    bool EnterEpisode() {
        return WaitUntil([this] { return IsInEpisode() || (MoveOn(), false); });
    }

    bool ReadEpisode() {
        return WaitUntil([this] { return !IsInEpisode() || (ReadOn(), false); });
    }

    /// Opens each pane and pop-up that the lobby offers, and comes back.
    bool LookAround() {
        for (const char* button : {"NavMission", "NavCloset", "NavRoom", "NavDiary", "NavLobby", "OnTouchMail",
                                   "OnTouchCash", "OnTouchSetting"}) {
            if (!Press(button))
                return false;
            Wait(1);
            DismissGreetings();
        }
        return true;
    }

private:
    static bool IsInEpisode() { return StoryManager::Instance().IsPlay(); }

    void MoveOn() {
        Wait(0.5f);
        const std::string top = TopLayer();
        if (IsInEpisode())
            return;
        if (top == "UIPopUp") {
            AnswerYes();
        } else if (top == "UICharacterPopup") {
            Press("UICustomButton", 1);
        } else if (!TapAny({"OnTouchConfirm", "OnTouchSpecialAlone", "UIEndingSlot", "OnTouchEnterStory",
                            "OnTouchStart"}) &&
                   top != "UIFade") {
            Back();
        }
    }

    void ReadOn() {
        Wait(0.2f);
        for (const Target& target : Targets()) {
            const auto* slot = target.node->GetInParents<UISelectSlot>();
            if (slot && !slot->GetData().AD && slot->GetData().PAY.NEED_INDEX == 0)
                return TapAt(ToDesign(target.screenPoint));
        }
        if (!TapAny({"Confirm"}) && TopLayer() == "UIStoryOption")
            TapAt({0, 200});
    }

    bool TapAny(std::initializer_list<std::string_view> names) {
        return std::ranges::any_of(names, [this](std::string_view name) { return CanTap(name) && Tap(name); });
    }
};

std::unique_ptr<Window> OpenWindow(benchmark::State& state) {
    std::string error;
    auto window = Window::Open({.size = kScreen}, error);
    if (!window)
        state.SkipWithError(error.c_str());
    return window;
}

void LobbyFrame(benchmark::State& state) {
    RunningGame game;
    if (!game.ReachLobby(105))
        return state.SkipWithError("The lobby was not reached");
    game.Wait(2);
    Drawing drawing;
    drawing.Draw();
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        game.Frame();
        drawing.Draw();
        drawCalls = std::max(drawCalls, drawing.list.Batches().size());
    }
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(LobbyFrame)->Iterations(2000)->Unit(benchmark::kMillisecond);

/// Counts the frames from a release until the screen that it opens is on top and waits to be drawn.
void TapToPicture(benchmark::State& state) {
    RunningGame game;
    if (!game.ReachLobby())
        return state.SkipWithError("The lobby was not reached");
    Drawing drawing;
    int frames = 1;
    for (auto _ : state) {
        game.PressAt(Harness::ToDesign(game.FindTarget("OnTouchSetting").value().screenPoint));
        drawing.Draw();
        const auto textsBefore = game.Texts();
        game.Release();
        for (; frames < 60 && (!Canvas::Current().NeedsDrawing() || game.Texts() == textsBefore); ++frames)
            game.Frame();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(TapToPicture)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Times every frame from a first launch through the lobby's screens and a whole round. The label names the slowest.
void WorstFrame(benchmark::State& state) {
    const auto window = OpenWindow(state);
    if (!window)
        return;
    constexpr double kBudgetMs = 16;
    // A frame that takes longer may have decoded a picture, which the driver then takes over as in the game.
    constexpr double kPlainFrameMs = 1;
    constexpr std::size_t kNamed = 5;
    std::vector<std::pair<double, std::string>> frames;
    const TextWarmUp warmUp;
    for (auto _ : state) {
        Reader game;
        Drawing drawing;
        drawing.Draw();
        game.WrapFrames([&](const Action& frame) {
            const auto start = Clock::now();
            frame();
            const bool isChanged = drawing.DrawIfChanged();
            const double milliseconds = SecondsSince(start) * 1000;
            frames.emplace_back(milliseconds, TopLayer());
            if (isChanged && milliseconds > kPlainFrameMs)
                Renderer::InUse()->Present(drawing.list);
            // Frames come quicker than in real time, which would leave the painting behind.
            drawing.stock.WaitForPainting();
        });
        bool isPlayed = game.ReachLobby() && game.LookAround();
        for (int episode = 0; episode < kEpisodesInARound; ++episode)
            isPlayed = isPlayed && game.EnterEpisode() && game.ReadEpisode();
        if (!isPlayed)
            return state.SkipWithError(("Stuck at " + TopLayer()).c_str());
    }
    std::ranges::sort(frames, std::greater());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["worst_ms"] = frames.front().first;
    state.counters["over_budget"] =
        static_cast<double>(std::ranges::count_if(frames, [](const auto& frame) { return frame.first >= kBudgetMs; }));
    std::string slowest;
    for (const auto& [milliseconds, layer] : std::span(frames).first(kNamed))
        slowest += Format("{0}:{1} ", layer, std::lround(milliseconds));
    state.SetLabel(slowest);
}
BENCHMARK(WorstFrame)->Iterations(1)->Unit(benchmark::kSecond);

/// Shows a frame in a real window now and then, so that the driver holds its textures as it does for a player.
/// The growth is that of the last round's peak over the second's.
void FiftyEpisodes(benchmark::State& state) {
    constexpr int kEpisodes = 50;
    constexpr int kFramesToAPicture = 60;
    const auto window = OpenWindow(state);
    if (!window)
        return;

    std::vector<double> peaks;
    for (auto _ : state) {
        Reader game;
        DrawList list;
        game.WrapFrames([&list, count = 0](const Action& frame) mutable {
            frame();
            if (++count % kFramesToAPicture != 0 || !Canvas::Current().NeedsDrawing())
                return;
            Canvas::Current().Draw(list, kScreen);
            Renderer::InUse()->Present(list);
        });
        for (bool isPlayed = game.ReachLobby() && game.LookAround(); std::ssize(peaks) < kEpisodes;) {
            isPlayed = isPlayed && game.EnterEpisode();
            TakePeakMiB();
            if (!isPlayed || !game.ReadEpisode())
                return state.SkipWithError(("Stuck at " + TopLayer()).c_str());
            peaks.push_back(TakePeakMiB());
        }
    }
    state.counters["peak_MiB"] = std::ranges::max(peaks);
    state.counters["growth_MiB"] = std::ranges::max(std::span(peaks).last(kEpisodesInARound)) -
                                   std::ranges::max(std::span(peaks).subspan(kEpisodesInARound, kEpisodesInARound));
}
BENCHMARK(FiftyEpisodes)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
