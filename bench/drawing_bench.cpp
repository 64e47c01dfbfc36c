/*
 * Times the drawing path short of the driver: the Harness runs a frame of the scene, Canvas writes
 * it into a DrawList and TextureStock prepares that list. The benchmarks build a scene and hand
 * RunFrames the change to make before each frame, from none at all to a new picture. The change
 * itself is part of the measured time.
 */
#include "base/format.h"
#include "platform/graphics/texture_stock.h"
#include "platform/ui/label.h"
#include "platform/ui/texture_widget.h"
#include "support/host/harness.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr ImageSize kScreen{720, 1280};

/// A screen full of sprites from one atlas; one in five is nine-sliced.
Node& BuildSprites(Harness& harness, std::int64_t count) {
    std::string xml = "<Panel>";
    // The remainders scatter the sprites within -320 to 319 across and -600 to 599 down, alike in
    // every run. Sprite 20 lands at 740 % 640 - 320 = -220 and 1060 % 1200 - 600 = 460.
    for (int i = 0; i < count; ++i) {
        xml += Format(R"(<Sprite sprite="{0}" size="64" pos="{1} {2}"/>)", i % 5 == 0 ? "card" : "heart",
                      i * 37 % 640 - 320, i * 53 % 1200 - 600);
    }
    return *harness.Build(xml + "</Panel>");
}

/// Runs frames as the window does, up to the driver, and reports what they asked of it.
template <class Change>
void RunFrames(benchmark::State& state, Harness& harness, Change change) {
    DrawList list;
    TextureStock stock;
    // The first frame and its drawing come before the clock starts, so that the loop does not
    // charge building the scene to the change.
    harness.Frame();
    Canvas::Current().Draw(list, kScreen);
    double drawn = 0;
    for (auto _ : state) {
        change();
        harness.Frame();
        if (Canvas::Current().NeedsDrawing()) {
            Canvas::Current().Draw(list, kScreen);
            stock.Prepare(list);
            ++drawn;
        }
    }
    // Divided by the passes: 500 drawings in 1000 passes show as 0.5. The two counters below
    // describe the last list alone.
    state.counters["share_drawn"] = {drawn, benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
    state.counters["blended_calls"] =
        static_cast<double>(std::ranges::count(list.Batches(), false, &DrawList::Batch::isOpaque));
}

// Turns x into 1 - x, so a node at 0 goes to 1 and back again: it moves in every frame without
// drifting away.
void Nudge(Node& node) {
    node.SetPosition(Vec2{1 - node.Position().x, 0});
}

void UnchangedScene(benchmark::State& state) {
    Harness harness;
    BuildSprites(harness, 1000);
    RunFrames(state, harness, [] {});
}
BENCHMARK(UnchangedScene)->Unit(benchmark::kMicrosecond);

// Only the root is moved, however many sprites hang from it. The three sizes let the library fit
// the time to a line in the number of sprites.
void MovingWidgets(benchmark::State& state) {
    Harness harness;
    Node& root = BuildSprites(harness, state.range(0));
    RunFrames(state, harness, [&] { Nudge(root); });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(MovingWidgets)->Arg(1000)->Arg(3000)->Arg(10'000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

/// The worst case: something appears or goes in every frame, so that the order is worked out anew.
void ReorderedWidgets(benchmark::State& state) {
    Harness harness;
    // The first of the 1000 sprites is switched each time, so that the scene alternates between
    // two sets of widgets.
    Node& blinker = *BuildSprites(harness, 1000).Children().front();
    RunFrames(state, harness, [&] { blinker.SetActive(!blinker.IsActive()); });
}
BENCHMARK(ReorderedWidgets)->Unit(benchmark::kMicrosecond);

// The picture is built after the sprites, which go on moving beneath it. Set the figures beside
// those of MovingWidgets at 1000 to see what covering them changes.
void WidgetsUnderAnOpaquePicture(benchmark::State& state) {
    Harness harness;
    Node& root = BuildSprites(harness, 1000);
    harness.Build(R"(<Texture image="Textures/Panes/lobby"/>)");
    RunFrames(state, harness, [&] { Nudge(root); });
}
BENCHMARK(WidgetsUnderAnOpaquePicture)->Unit(benchmark::kMicrosecond);

void NewDialogueLine(benchmark::State& state) {
    Harness harness;
    Label& label = *harness.Build(R"(<Label size="620 160" fontSize="30" pivot="Left" pos="-310 0"/>)")->Get<Label>();
    // Goes into the text and grows with each pass, so that no line equals an earlier one and a
    // finished layout cannot serve twice.
    int line = 0;
    RunFrames(state, harness, [&] {
        label.SetText(
            Format("After midnight the [b]undelivered[/b] letters begin to whisper, all {0} of them.", ++line));
    });
}
BENCHMARK(NewDialogueLine)->Unit(benchmark::kMicrosecond);

void NewBackground(benchmark::State& state) {
    Harness harness;
    auto& background = *harness.Build(R"(<Texture size="720 1560"/>)")->Get<TextureWidget>();
    // Read once, ahead of the loop, so that the passes make new textures from the same bytes and
    // no disk access is timed.
    const std::string png = Resources::Current().Read("Textures/Panes/lobby.png").value();
    RunFrames(state, harness, [&] { background.SetTexture(Texture::FromPng("background", png)); });
}
BENCHMARK(NewBackground)->Unit(benchmark::kMillisecond);

} // namespace
