#include "framework/util/util_manager.h"
#include "platform/media/audio_source.h"
#include "platform/media/video_player.h"
#include "screens/startup/initialization.h"
#include "sdk/sdk.h"
#include "support/game/game_test.h"
#include "support/scripted_sdk.h"

using namespace Quillmoor;

namespace {

using Title = GameTest;

void Restart() {
    UtilManager::Instance().FindObject<Initialization>(kTAG::Initialization)->ReStart();
}

TEST_F(Title, TheSplashGivesWayToTheDownloadAndTheFirstRunQuestionComesOnce) {
    ASSERT_TRUE(Reach("UITitleLogo"));
    Wait(2.9f);
    EXPECT_EQ(TopLayer(), "UITitleLogo");

    std::vector<std::string> progress;
    ASSERT_TRUE(WaitUntil([&] {
        for (const std::string& text : Texts()) {
            if (text.starts_with("Downloading"))
                progress.push_back(text);
        }
        return TopLayer() == "UIPopUp";
    }));
    EXPECT_TRUE(progress.at(0).starts_with("Downloading 0% (0.00MB/")) << progress.at(0);
    EXPECT_TRUE(progress.back().starts_with("Downloading 100%")) << progress.back();

    AnswerNo();
    EXPECT_FALSE(Data().SettingData().PUSH);
    Restart();
    EXPECT_TRUE(WaitUntil([&] { return CanTap("OnTouchStart"); }));
    EXPECT_EQ(Data().SettingData().LOADING_INDEX, 1);
}

TEST_F(Title, ACancelledSignInLeavesTheButtonsAndAGuestGetsIn) {
    Outside().script.games.playerAccepts = false;
    ASSERT_TRUE(Press("OnTouchGuest"));
    ASSERT_TRUE(Press("UICustomButton"));
    ASSERT_TRUE(ReachTitle());
    EXPECT_EQ(Data().SettingData().LOGIN_TYPE, SettingData::kLOGIN_TYPE::Guest);

    Back();
    AnswerYes();
    EXPECT_TRUE(Phone().IsQuitting());
}

TEST_F(Title, AFailedDependencyCheckStopsAtItsPopup) {
    Outside().script.backend.dependencies = TaskResult::Faulted;
    Scene::Current().Clear();
    ASSERT_TRUE(Initialization::OpenStartScene());
    ASSERT_TRUE(Reach("UIPopUp"));
    Back();
    EXPECT_EQ(OpenLayers(), std::vector<std::string>{"UIPopUp"});
}

TEST_F(Title, ASilentServerIsAskedOnceASecondUntilItAnswers) {
    ScriptedFunctions& silent = Outside().script.functions;
    silent.replies["onGetServerData"] = std::nullopt;
    const auto real = std::exchange(Outside().functions, {&silent, [](BackendFunctions*) {}});
    ASSERT_TRUE(Reach("UIBundle"));
    Wait(5.5f);
    EXPECT_EQ(silent.calls.size(), 7u);

    Outside().functions = real;
    EXPECT_TRUE(ReachTitle());
}

TEST_F(Title, TheBackdropPlaysClipAfterClipAndTheSavedVolumeReachesStorySounds) {
    Data().SettingData().SFX_VOLUMN = 0.25f;
    Data().SaveSettingData();
    ASSERT_TRUE(ReachTitle());
    EXPECT_EQ(UtilManager::Instance().FindObject<AudioSource>(kTAG::AudioSourceForStoryEffect)->Volume(), 0.25f);

    const VideoPlayer& video = *Scene::Current().Root().GetInChildren<VideoPlayer>();
    const auto first = video.Clip();
    EXPECT_TRUE(video.IsPlaying());
    EXPECT_TRUE(WaitUntil([&] { return video.Clip() != first && video.Alpha() == 1; }));
}

class OutdatedClient : public GameTest {
protected:
    OutdatedClient() : GameTest({.sitePatch = R"({"PLATFORM":{"AOS":{"ESSENTIAL_VERSION":7}}})"}) {}
};

TEST_F(OutdatedClient, IsSentToTheStoreAndAskedAgainOnItsReturn) {
    ASSERT_TRUE(AnswerYes());
    EXPECT_EQ(Phone().openedLinks, std::vector{ServerAddress() + "/other/store.html"});
    Wait(2);
    EXPECT_EQ(TopLayer(), "UIBundle");
    Away(5);
    EXPECT_TRUE(Reach("UIPopUp"));
}

} // namespace
