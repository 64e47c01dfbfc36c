/*
 * Runs toasts, fades, sound, build settings and the screen shot in a live scene and checks what
 * can be seen, heard or found on disk afterwards. Wait lets time pass between the calls, so the
 * order of waits and calls is part of what is tested.
 */
#include "base/files.h"
#include "framework/components/build_settings.h"
#include "framework/util/util_manager.h"
#include "platform/media/audio_source.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget.h"
#include "support/framework_test.h"

using namespace Quillmoor;

namespace {

using Components = FrameworkTest;

TEST_F(Components, ToastsStackUpAndStartAgainWhenAllHaveGone) {
    const auto show = [](float delay) {
        UIToast* toast = Pools().Pop<UIToast>();
        toast->Show("news", {}, delay);
        return toast->GetNode().Children().front()->Get<Panel>()->Depth();
    };
    const int first = show(0.5f);
    Wait(0.4f);
    EXPECT_FALSE(ShowsText("news"));
    // The first toast is not visible yet at 0.4 of its 0.5 seconds but already holds its depth, so
    // the second goes one above it.
    EXPECT_EQ(show(0), first + 1);
    Wait(0.5f);
    EXPECT_EQ(Texts().size(), 2u);

    Wait(3);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(show(0), first);
}

TEST_F(Components, AlphaTweensFollowTheirKind) {
    // Each case gives settings, seconds waited and the alpha due then. Until its delay ends a
    // widget keeps its alpha of 1; at 2 seconds half of the fade is done. After 1.25 rounds Loop
    // is at 0.25, while PingPong is on its way back at 0.75.
    const std::tuple<const char*, float, float> cases[] = {
        {"m_During='2' m_StartDelay='1'", 0.9f, 1},     {"m_During='2' m_StartDelay='1'", 2, 0.5f},
        {"m_During='1' m_Type='Loop'", 1.25f, 0.25f},   {"m_During='1' m_Type='PingPong'", 1.25f, 0.75f},
        {"m_During='0' m_From='1' m_To='0'", 0.05f, 0},
    };
    for (const auto& [settings, seconds, alpha] : cases) {
        const Node* node = Build(Format("<Widget component='UITweenAlpha' {0}/>", settings));
        Wait(seconds);
        EXPECT_NEAR(node->Get<Widget>()->Alpha(), alpha, 0.04) << settings;
    }
}

TEST_F(Components, TheBuildSettingsAreReadAndNameFoldersThatExist) {
    const auto& folders = OptimizationSetting::Instance().GetDatas();
    EXPECT_FALSE(folders.empty());
    for (const OptimizationData& folder : folders) {
        EXPECT_NE(folder.TYPE, OptimizationData::kTYPE::None) << folder.DIR;
        EXPECT_TRUE(std::filesystem::is_directory(PROJECT_FOLDER "/content/" + folder.DIR)) << folder.DIR;
    }
    EXPECT_FALSE(PanelDepthTable::Instance().m_List.empty());
}

TEST_F(Components, AMutedEffectLoadsNothingAndAMissingOneIsLookedForOnce) {
    SoundManager& sound = SoundManager::Instance();
    sound.SetEffectVolume(0);
    sound.PlayEffect("ABSENT");
    sound.PlayEffect("CONFIRM");
    EXPECT_EQ(TakeLogged("ABSENT"), 0);
    EXPECT_TRUE(Speaker().Played().empty());

    sound.SetEffectVolume(0.5f);
    sound.PlayEffect("ABSENT");
    sound.PlayEffect("ABSENT");
    sound.PlayEffect("CONFIRM", 0.3f);
    EXPECT_EQ(TakeLogged("ABSENT"), 1);
    EXPECT_EQ(Speaker().Played(), std::vector<std::string>{"CONFIRM"});
    EXPECT_EQ(sound.GetEffectVolume(), 0.3f);
}

TEST_F(Components, PausedMusicOutlastsAStopAndGoesOnWhereItWas) {
    SoundManager& sound = SoundManager::Instance();
    const AudioSource& music = *UtilManager::Instance().FindObject<AudioSource>(Tag::Music);
    sound.PlayBGM("INTRO");
    Wait(2);
    sound.CheckPlayBGM("INTRO");
    sound.PauseBGM();
    // The stop must not discard the paused position: after 2 seconds of play and 1 of silence the
    // music resumes at 2. Stopped without a pause, it has nothing to resume.
    sound.StopBGM();
    Wait(1);
    sound.PlayBGM();
    EXPECT_NEAR(music.Position(), 2, 0.05);

    sound.StopBGM();
    sound.PlayBGM();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(Components, AScreenShotIsAPictureOfTheScreen) {
    Build("<Sprite solid='true' color='#ff0000' stretch='0'/>");
    // Three whole days drop out, and the 1234 milliseconds left name the file.
    Phone().now = 3 * 86'400'000 + 1234;
    UtilManager::Instance().ScreenShot();
    const auto picture = Image::DecodePng(ReadFile(::DataFolder::Current().Persistent() / "1234.png").value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->At(100, 100), (Pixel{255, 0, 0, 255}));
}

} // namespace
