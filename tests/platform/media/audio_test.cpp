/*
 * Generates sounds from formulas, plays them through an audio source and compares the recorded
 * samples with the formula. Time moves when a test waits or lets frames pass, so levels and
 * positions can be worked out in advance. The last test uses the real desktop output without a
 * device.
 */
#include "media_test.h"

#include "platform/media/audio_mixer.h"
#include "platform/media/audio_source.h"
#include "platform/media/desktop_audio.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kRate = AudioMixer::kSampleRate;

class Audio : public MediaTest {
protected:
    Audio() { Speaker().Record(); }

    /// `wave` is a formula of the time t.
    std::shared_ptr<AudioClip> Clip(const std::string& file, std::string_view wave, double seconds) {
        // The formula stands twice, once for each of two channels, at the mixer's own sample rate.
        Generate(file, Format("aevalsrc='{0}|{0}':s={1}:d={2}", wave, kRate, seconds), "-q:a 8");
        return Resources::Current().Load<AudioClip>(file);
    }

    /// The level once a change has settled.
    float Heard() {
        // A change needs a few frames to settle, so the last sample is read after three.
        Frames(3);
        return Speaker().Samples().back();
    }

    AudioSource& source = *Build("<AudioSource/>")->Get<AudioSource>();
};

TEST_F(Audio, LoopsWithoutASeam) {
    // Whole periods, cut at a crest and not at the end of a block of the codec.
    source.SetClip(Clip("Hum.ogg", "0.5*cos(2*PI*100*t)", 1.37));
    EXPECT_NEAR(source.Clip()->Length(), 1.37, 1e-4);
    source.SetLoop(true);
    source.Play();
    Wait(3);

    const std::vector<float>& samples = Speaker().Samples();
    ASSERT_NEAR(samples.size(), 3 * kRate, 2);
    float worst = 0;
    // Compares with one unbroken cosine, so a gap or shift at the seams, at 1.37 and 2.74 seconds,
    // would add up to a large error.
    for (std::size_t i = kRate / 10; i < samples.size(); ++i)
        worst = std::max<float>(worst, std::abs(samples[i] - 0.5 * std::cos(2 * std::numbers::pi * 100 * i / kRate)));
    EXPECT_LT(worst, 0.03);
    EXPECT_NEAR(source.Position(), std::fmod(3, 1.37), 1e-3);

    source.SetLoop(false);
    // The position is 0.26 by now, and 1.2 more passes the end at 1.37.
    Wait(1.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(Heard(), 0, 1e-3);
}

TEST_F(Audio, OneShotsOverlapWhileAClipReplacesItself) {
    const auto level = Clip("Level.wav", "0.2", 0.5);
    source.SetClip(level);
    source.Play();
    source.Play();
    // 0.2 and not 0.4: the second Play replaced the first.
    EXPECT_NEAR(Heard(), 0.2, 0.01);
    source.PlayOneShot(level);
    source.PlayOneShot(level);
    // The clip and two one-shots add up to 0.6.
    EXPECT_NEAR(Heard(), 0.6, 0.01);
    // Taking the clip away ends its own 0.2 but not the one-shots, whose 0.4 is halved by the
    // volume.
    source.SetClip(nullptr);
    source.SetVolume(0.5f);
    EXPECT_NEAR(Heard(), 0.2, 0.01);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Speaker().TakePlayed(), std::vector<std::string>(4, "Level"));

    source.GetNode().Destroy();
    EXPECT_NEAR(Heard(), 0, 0.01);
}

TEST_F(Audio, WhatIsHeardFollowsThePosition) {
    // The level rises by a fifth each second, so five times a sample is the time in the clip.
    source.SetClip(Clip("Ramp.wav", "t/5", 4));
    const auto expectAt = [&](float seconds) {
        EXPECT_NEAR(source.Position(), seconds, 0.01);
        EXPECT_NEAR(Speaker().Samples().back() * 5, seconds, 0.01);
    };
    source.Play();
    Wait(0.5f);
    expectAt(0.5f);

    source.Pause();
    Wait(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(Heard(), 0, 1e-3);
    source.Play();
    Wait(0.25f);
    // The second spent paused does not count: 0.5 and 0.25 make 0.75.
    expectAt(0.75f);

    Away(2);
    EXPECT_NEAR(Speaker().Samples().back(), 0, 1e-3);
    source.SetPitch(2);
    Wait(0.75f);
    // The time away does not count either, and at double pitch 0.75 seconds move the position by
    // 1.5.
    expectAt(2.25f);

    source.SetPosition(1);
    Wait(0.25f);
    expectAt(1.5f);
    // From 1.5, another 2.6 passes the clip's end at 4.
    Wait(1.3f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ADamagedFileDoesNotLoad) {
    AddResource("Broken.ogg", "OggS, and nothing more");
    EXPECT_FALSE(Resources::Current().Load<AudioClip>("Broken"));
    EXPECT_EQ(TakeLogged("Broken.ogg holds no sound"), 1);
}

using SoundCard = MediaTest;

TEST_F(SoundCard, TheGameRunsOnWithoutOneAndPrintsNothing) {
    // Limits OpenAL Soft to ALSA and gives ALSA an empty configuration, so no device can be
    // opened. Both must be set before the output is created.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    Generate("Beep.wav", "sine=d=0.2");
    testing::internal::CaptureStderr();
    {
        // The scope closes the output before the captured text is read, so messages from closing
        // count too.
        const DesktopAudio desktop;
        AudioSource& source = *Build(R"(<AudioSource clip="Beep" volume="0"/>)")->Get<AudioSource>();
        source.Play();
        Wait(0.1f);
        EXPECT_TRUE(source.IsPlaying());
        // 0.3 seconds in all pass the end of the 0.2 second clip, so playback moves on without a
        // device.
        Wait(0.2f);
        EXPECT_FALSE(source.IsPlaying());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
