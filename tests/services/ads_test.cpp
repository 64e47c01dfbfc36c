/*
 * Scripted ads play one outcome after another, and the tests check what the ads manager reports
 * for each. The fixture writes the busy and idle signals and the callbacks' results into one list,
 * so an expectation checks their order as well. A test sets the script, starts the manager, asks
 * for an ad and reads the list, which runs some frames and empties it for the next step.
 */
#include "services/ads_manager.h"

#include "platform/media/audio_source.h"
#include "services/rewarded_video.h"
#include "services_test.h"

namespace {

using namespace Quillmoor;
using Outcome = ScriptedAds::Outcome;

class Ads : public ServicesTest {
protected:
    Ads() { Watch(*AdsManager::OnConnect); }

    static AdsManager& Manager() { return AdsManager::Instance(); }

    void Start() {
        // Loading begins here, so a script that should affect the first load has to be set before
        // this call.
        Manager().Initialization();
        Frames(3);
    }
};

TEST_F(Ads, ARewardedVideoEndsInOneOutcome) {
    const std::pair<Outcome, std::vector<std::string>> cases[] = {
        {Outcome::Watched, {"busy", "idle", "Rewarded", "idle"}},
        {Outcome::ClosedEarly, {"busy", "idle", "Cancel"}},
        {Outcome::FailsToDisplay, {"busy", "idle", "FailedToDisplay"}},
        {Outcome::FailsToLoad, {"busy", "idle", "Failed"}}};
    Start();
    // The second start must change nothing. A second subscription would show up as doubled entries
    // in the exact lists below.
    Start();
    for (const auto& [outcome, expected] : cases) {
        script.ads.outcome = outcome;
        Manager().ShowRewardedVideo(Note());
        EXPECT_EQ(Seen(), expected);
    }
    // Four videos are asked for but three are shown, because the one that fails to load never gets
    // that far.
    EXPECT_EQ(script.ads.shows[AdKind::Rewarded], 3);
}

TEST_F(Ads, AScreenIsPaidOnlyForAWatchedVideoAndAFailureShowsAToast) {
    TextManager::Instance().LoadBundleTextFile(R"([{"INDEX": 7507, "SCRIPT": {"ENGLISH": "No video"}}])");
    SoundManager::Instance().PlayBGM("INTRO");
    const AudioSource& music = *Scene::Current().FindWithTag("Music")->Get<AudioSource>();
    Start();
    for (const Outcome outcome :
         {Outcome::Watched, Outcome::ClosedEarly, Outcome::FailsToDisplay, Outcome::FailsToLoad}) {
        script.ads.outcome = outcome;
        bool isPaid = false;
        WatchRewardedVideo(MusicDuringVideo::Pauses, [&] { isPaid = true; });
        EXPECT_FALSE(music.IsPlaying());
        // Half a second is enough for the scripted video to end, after which the music must play
        // again whatever the outcome was.
        Wait(0.5f);
        EXPECT_TRUE(music.IsPlaying());
        EXPECT_EQ(isPaid, outcome == Outcome::Watched);
        EXPECT_EQ(ShowsText("No video"), outcome == Outcome::FailsToDisplay || outcome == Outcome::FailsToLoad);
        // Gives the toast time to go. Left over from FailsToDisplay, it could satisfy the
        // FailsToLoad round by itself.
        Wait(4);
    }
}

TEST_F(Ads, NobodyWaitsWithoutTheSdkAUnitOrTheNeedForAds) {
    const auto showAll = [this] {
        Manager().ShowRewardedVideo(Note());
        Manager().ShowInterstitial(Note("closed"));
        Manager().ShowBanner();
        EXPECT_FALSE(script.ads.isBannerVisible);
        // No frame is run, so the answers must come within the calls themselves. Neither expected
        // list holds "busy", which means no wait was begun.
        return Seen(0);
    };
    EXPECT_THAT(showAll(), ElementsAre("NotInit", "closed"));
    Start();
    Manager().SetAdsIgnore(true);
    EXPECT_THAT(showAll(), ElementsAre("FreeRewarded", "closed"));
}

TEST_F(Ads, AnEmptyUnitSwitchesItsKindOff) {
    AddResource("AdsSetting.json", R"({"m_AOSInterstitialPlacement": "only"})");
    Start();
    Manager().ShowRewardedVideo(Note());
    EXPECT_THAT(Seen(), ElementsAre("NotInit"));
    // The whole map is compared, so a load of another kind, even once, fails the test.
    EXPECT_EQ(script.ads.loads, (std::map<AdKind, int>{{AdKind::Interstitial, 1}}));
}

TEST_F(Ads, AnInterstitialIsWaitedForOnlyWhenNoneIsLoaded) {
    Start();
    Manager().ShowInterstitial(Note("closed"));
    // The first interstitial was loaded by the start, so there is no "busy". The second is asked
    // for before its load is done and has to wait.
    EXPECT_THAT(Seen(), ElementsAre("idle", "closed"));
    Manager().ShowInterstitial(Note("closed"));
    EXPECT_THAT(Seen(), ElementsAre("busy", "idle", "closed"));

    EXPECT_FALSE(Manager().IsReadyInterstitialAd());
    Wait(1.2f);
    EXPECT_TRUE(Manager().IsReadyInterstitialAd());
    EXPECT_EQ(script.ads.shows[AdKind::Interstitial], 2);
}

TEST_F(Ads, FailedLoadsAreRetriedOnceASecondUntilTheWrapperIsDisposed) {
    script.ads.outcome = Outcome::FailsToLoad;
    Start();
    Wait(3.5f);
    // One load at the start and retries after about one, two and three seconds make four within
    // 3.5 seconds.
    EXPECT_EQ(script.ads.loads[AdKind::Rewarded], 4);
    Manager().DisposeObject();
    Wait(3);
    EXPECT_EQ(script.ads.loads[AdKind::Rewarded], 4);
    EXPECT_FALSE(script.ads.OnAdEvent.HasSubscribers());
}

TEST_F(Ads, AReloadNeverBringsAHiddenBannerBack) {
    const auto reload = [this] {
        // The flag is set by hand, as if the SDK had put the banner on screen when it loaded. The
        // manager then has one frame to hide it again if no banner is wanted.
        script.ads.isBannerVisible = true;
        script.ads.Send(AdKind::Banner, AdEvent::Loaded);
        Frame();
        return script.ads.isBannerVisible;
    };
    Start();
    Manager().ShowBanner();
    EXPECT_TRUE(reload());
    Manager().HideBanner();
    EXPECT_FALSE(reload());

    Manager().ShowBanner();
    Manager().DisposeObject();
    EXPECT_FALSE(script.ads.isBannerVisible);
}

} // namespace
