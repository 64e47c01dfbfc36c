/*
 * Turns tunes and effect recipes into finished sound files by running command-line tools inside a
 * `Workbench`. `PlayTune` goes from ABC to MIDI to raw samples, while `PlayEffect` builds its
 * sound line by line through `Process`. Both then bring the samples to their loudness and end in
 * `Encode`. Within one conversion the tools share the bench's files, so a step must put or make a
 * file before the next one reads it.
 */
#include "packer/convert/sound.h"

#include "base/text.h"
#include "packer/convert/midi.h"
#include "packer/convert/samples.h"
#include "packer/fault.h"
#include "packer/workbench.h"

namespace Packer {
namespace {

using Words = std::vector<std::string>;

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double kPeakCeiling = -3;
constexpr double kMusicLevel = -22;
constexpr double kShortestLoop = 0.1;
/// An effect is judged by its loudest moment.
constexpr double kEffectMoment = 0.1;
constexpr double kEffectLevel = -18;
/// Leaves room for what the finishing effects add.
constexpr double kMixCeiling = -18;

/// Runs SoX repeatably. A sound that clips on the way is refused.
void RunSox(const Workbench& bench, std::initializer_list<Words> parts) {
    // `-R` gives SoX's random numbers the same start on each run, and without dither no noise is
    // added, so the same input gives the same bytes.
    Words command{"sox", "-R", "--no-dither"};
    for (const Words& part : parts)
        command.insert(command.end(), part.begin(), part.end());
    // SoX only warns of clipping and still succeeds, so what it printed has to be searched.
    if (const std::string printed = bench.Run(command); printed.find("clipped") != std::string::npos)
        throw Failure("{0}", Trim(printed));
}

// The last word must be the output file, because it is also the name that is taken from the bench.
std::string Encode(const Workbench& bench, const Samples& samples, const Words& formatAndFile) {
    bench.Put("sound.raw", samples.Raw());
    RunSox(bench, {samples.SoxFile("sound.raw"), formatAndFile});
    return bench.Take(formatAndFile.back());
}

std::string ToMidi(const Workbench& bench, const std::string& abc) {
    bench.Put("tune.abc", abc);
    // The tool reports success whatever it meets, and a bar of the wrong length is only a warning to it.
    const std::string printed = bench.Run({"abc2midi", "tune.abc", "-o", "tune.mid"});
    for (const std::string_view line : Split(printed, "\n")) {
        if (line.starts_with("Error") || line.starts_with("Warning"))
            throw Failure("{0}", line);
    }
    return bench.Take("tune.mid");
}

std::string PlayTune(const std::string& abc, const Words&) {
    const Workbench bench;
    // `ToMidi` also leaves "tune.mid" on the bench for fluidsynth. The length comes from the
    // notes, because the rendered sound runs on with reverb.
    const double seconds = MidiSeconds(ToMidi(bench, abc));
    if (seconds < kShortestLoop)
        throw Failure("the tune has no notes");
    bench.Run({"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--chorus=0", "-o", "synth.reverb.room-size=0.75",
               "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.level=0.8", Format("--sample-rate={0}", kSampleRate),
               "--audio-file-type=raw", "--audio-file-format=float", "--fast-render=played.raw", kSoundFont,
               "tune.mid"});
    Samples music = Samples::FromRaw(bench.Take("played.raw"), 2);
    // Wrapping comes before levelling, since the tail that is added to the start can raise the
    // peaks there.
    music.WrapInto(seconds);
    music.Level(seconds, kMusicLevel, kPeakCeiling);
    return Encode(bench, music, {"--compression", "3", "tune.ogg"});
}

// Runs one SoX step and answers mono sound; the empty `Samples` serves only to describe the output
// format.
Samples Process(const Workbench& bench, const Words& input, const Words& effects) {
    RunSox(bench, {input, Samples{}.SoxFile("processed.raw"), effects});
    return Samples::FromRaw(bench.Take("processed.raw"), 1);
}

std::string PlayEffect(const std::string& recipe, const Words&) {
    const Workbench bench;
    Samples sound;
    double level = kEffectLevel;
    for (const std::string_view line : Split(recipe, "\n")) {
        const auto pieces = Split(line);
        if (pieces.empty() || pieces[0].starts_with('#'))
            continue;
        const Words words(pieces.begin(), pieces.end());
        // A null input never ends, so a synth line without a positive length is refused, or SoX
        // would not stop.
        if (words[0] == "synth" && words.size() > 1 && ParseDouble(words[1]).value_or(0) > 0) {
            sound.Mix(Process(bench, {"-r", std::to_string(kSampleRate), "--null"}, words));
        } else if (words[0] == "then") {
            // With 0 asked for under a ceiling of -18, the ceiling decides, however many synth
            // lines were summed.
            sound.Level(kEffectMoment, 0, kMixCeiling);
            bench.Put("mix.raw", sound.Raw());
            sound = Process(bench, sound.SoxFile("mix.raw"), {words.begin() + 1, words.end()});
        } else if (words[0] == "level" && words.size() == 2 && ParseDouble(words[1])) {
            // Relative to the usual level and applied after the last line: "level -6" gives -18 -
            // 6 = -24, and a later level line replaces it.
            level = kEffectLevel + *ParseDouble(words[1]);
        } else {
            throw Failure("\"{0}\" is none of \"synth SECONDS ...\", \"then ...\" and \"level DECIBELS\"", line);
        }
    }
    sound.Level(kEffectMoment, level, kPeakCeiling);
    sound.TrimEnd();
    return Encode(bench, sound, {"--bits", "16", "--encoding", "signed-integer", "effect.wav"});
}

} // namespace

Conversion::Ptr MakeMusic(std::string abc) {
    return std::make_shared<Conversion>("music 2", std::move(abc), PlayTune);
}

Conversion::Ptr MakeEffect(std::string recipe) {
    return std::make_shared<Conversion>("effect 1", std::move(recipe), PlayEffect);
}

} // namespace Packer
