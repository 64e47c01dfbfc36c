#include "base/format.h"
#include "story_engine/effects/face_composer.h"
#include "story_engine/vn_script_manager.h"
#include "support/host/harness.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Quillmoor;

/// A player without layers or sound.
class BarePlayer final : public VNScriptManager<BarePlayer> {
    void FinishEpisode(VNStoryData::kESCAPE, bool) override {}
    void UpdateApplicationFocus(bool) override {}
    void PlayBGM(const VNSoundData&) override {}
    void PlayEffect(const VNSoundData&) override {}
    void UpdateToNext() override {}
};

/// Records like the sample game's, each with its line in all thirteen languages.
std::string MakeScript(std::int64_t count) {
    std::string lines = R"("NAME_CODE":2)";
    for (const char* column : {"KOREAN", "ENGLISH", "RUSSIAN", "SPANISH", "JAPANESE", "GERMAN", "FRENCH", "INDONESIAN",
                               "ITALIAN", "PORTUGUESE", "CHINESESIMPLIFIED", "CHINESETRADITIONAL", "MALAY"})
        lines += Format(R"(,"{0}":"The letters begin to whisper once the clock has struck twelve.")", column);
    std::string script;
    for (std::int64_t index = 1; index <= count; ++index) {
        script += Format(R"({0}{"INDEX":{1},"BG":{"IMAGE_NAME":"square"},"CHARACTER":{"CODE":2},"SCRIPT":{{2}}})",
                         index == 1 ? "[" : ",", index, lines);
    }
    return script + "]";
}

void SkipToEnd(benchmark::State& state, BarePlayer& player) {
    player.Play(VNScriptPlayer::kSCRIPT_TYPE::Script);
    player.Skip();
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
    BarePlayer::Instance().SetEpisodeData(ReadEpisodeScript(MakeScript(state.range(0)), "generated"));
    for (auto _ : state)
        SkipToEnd(state, BarePlayer::Instance());
}
BENCHMARK(SkipEpisode)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// A figure that fills the middle of its picture.
std::shared_ptr<Texture> MakeFigure(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = width / 6; x < width - width / 6; ++x)
            image.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255};
    }
    return Texture::FromPng("figure", image.EncodePng());
}

/// A body goes through that many faces in turn, from their files to a texture. One face is composed only once; eight
/// are more than the composer keeps.
void ComposeFace(benchmark::State& state) {
    const auto body = MakeFigure(700, 1400);
    std::vector<std::shared_ptr<Texture>> faces;
    while (std::ssize(faces) < state.range(0))
        faces.push_back(MakeFigure(256, 256));
    FaceComposer composer;
    for (std::size_t turn = 0; auto _ : state)
        benchmark::DoNotOptimize(composer.Compose(body, faces[turn++ % faces.size()], 0, -300));
}
BENCHMARK(ComposeFace)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
