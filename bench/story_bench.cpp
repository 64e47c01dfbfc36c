/*
 * Times two parts of the story engine: skipping through a generated episode, with and without
 * reading it first, and composing a face onto a body. MakeScript writes the episode as JSON,
 * ReadEpisodeScript turns it into data for the one BarePlayer instance, and SkipToEnd plays it.
 * ComposeFace paints its own pictures and uses none of that.
 */
#include "base/format.h"
#include "packer/convert/bitmap.h"
#include "story_engine/effects/face_composer.h"
#include "story_engine/vn_script_manager.h"
#include "support/host/harness.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using namespace Quillmoor;

/// A player without layers or sound.
class BarePlayer final : public VNScriptManager<BarePlayer> {
    // The empty overrides leave only the base class's work in the figures.
    void FinishEpisode(VNStoryData::kESCAPE, bool) override {}
    void UpdateApplicationFocus(bool) override {}
    void PlayBGM(const VNSoundData&) override {}
    void PlayEffect(const VNSoundData&) override {}
    void UpdateToNext() override {}
};

/// Records like the sample game's, each with its line in all thirteen languages.
std::string MakeScript(std::int64_t count) {
    // Put together once and pasted into every record, since the texts do not vary with the index.
    std::string lines = R"("NAME_CODE":2)";
    for (const char* column : {"KOREAN", "ENGLISH", "RUSSIAN", "SPANISH", "JAPANESE", "GERMAN", "FRENCH", "INDONESIAN",
                               "ITALIAN", "PORTUGUESE", "CHINESESIMPLIFIED", "CHINESETRADITIONAL", "MALAY"})
        lines += Format(R"(,"{0}":"The letters begin to whisper once the clock has struck twelve.")", column);
    std::string script;
    for (std::int64_t index = 1; index <= count; ++index) {
        // Format fills in the braces that hold a number and leaves the others, so {{2}} becomes
        // the texts within a JSON object's braces. Record 1 opens the array and later ones start
        // with a comma, which is why the count must be at least 1.
        script += Format(R"({0}{"INDEX":{1},"BG":{"IMAGE_NAME":"square"},"CHARACTER":{"CODE":2},"SCRIPT":{{2}}})",
                         index == 1 ? "[" : ",", index, lines);
    }
    return script + "]";
}

void SkipToEnd(benchmark::State& state, BarePlayer& player) {
    player.Play(VNScriptPlayer::kSCRIPT_TYPE::Script);
    player.Skip();
    // MakeScript numbers from 1, so the last index equals the count: 1000 records must end at
    // 1000. The error also ends the caller's loop.
    if (player.GetCurrentIndex() != state.range(0))
        state.SkipWithError("the skip stopped short");
}

void LoadAndSkipEpisode(benchmark::State& state) {
    Harness harness;
    const std::string script = MakeScript(state.range(0));
    for (auto _ : state) {
        BarePlayer::Instance().SetEpisodeData(ReadEpisodeScript(script, "generated"));
        SkipToEnd(state, BarePlayer::Instance());
    }
}
BENCHMARK(LoadAndSkipEpisode)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void SkipEpisode(benchmark::State& state) {
    Harness harness;
    // Read once and played anew in each pass, so Play must begin at the first record again. What
    // LoadAndSkipEpisode takes beyond this is the reading.
    BarePlayer::Instance().SetEpisodeData(ReadEpisodeScript(MakeScript(state.range(0)), "generated"));
    for (auto _ : state)
        SkipToEnd(state, BarePlayer::Instance());
}
BENCHMARK(SkipEpisode)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// A figure that fills the middle of its picture.
std::shared_ptr<Texture> MakeFigure(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // Leaves a sixth free on either side: at a width of 700, columns 116 to 583 are painted.
        for (int x = width / 6; x < width - width / 6; ++x)
            image.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255};
    }
    Packer::Bitmap bitmap{width, height};
    // Copies raw bytes with the length taken from the bitmap, so both types must keep as many
    // pixels in the same layout.
    std::memcpy(bitmap.pixels.data(), image.Pixels().data(), bitmap.pixels.size() * sizeof(Pixel));
    return Texture::FromPng("figure", bitmap.ToPng());
}

/// From the files of a body and a face to the pixels of both.
void ComposeFace(benchmark::State& state) {
    const auto body = MakeFigure(700, 1400);
    const auto face = MakeFigure(256, 256);
    for (auto _ : state)
        benchmark::DoNotOptimize(FaceComposer().Compose(body, face, 0, -300)->ReadPixels());
}
BENCHMARK(ComposeFace)->Unit(benchmark::kMillisecond);

} // namespace
