#include "base/enum_name.h"
#include "base/files.h"
#include "sdk/ad_sdk.h"
#include "sdk/backend.h"
#include "sdk/games_services.h"
#include "sdk/local/local_services.h"
#include "sdk/offerwall_sdk.h"
#include "sdk/social_sdk.h"
#include "support/host/host_test.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Samples : public HostTest {
protected:
    Samples() {
        Build(R"(<Camera designSize="720 1280" sortingLayers="Default Overlay"/>)");
        Build(R"(<Panel depth="2000"><Button name="Game" size="200 100"/></Panel>)");
        StartServices();
    }

    // Calling this again stands for a new run. The subscriptions are made each time because they
    // hang on the services' own events.
    void StartServices() {
        UseLocalServices(sdk, ServiceSettings::AtServer("http://127.0.0.1:1"));
        sdk.ads->OnAdEvent.Subscribe(this, [this](AdKind, AdEvent event) { seen.emplace_back(EnumName(event)); });
        sdk.offerwall->OnBalance.Subscribe(this, [this](int balance) { seen.push_back(std::to_string(balance)); });
        sdk.offerwall->OnSpent.Subscribe(this, [this] { seen.emplace_back("spent"); });
        sdk.offerwall->OnSpendFailure.Subscribe(this, [this] { seen.emplace_back("refused"); });
    }

    void ExpectASampleOverTheGame() {
        EXPECT_TRUE(ShowsText("SAMPLE"));
        EXPECT_FALSE(CanTap("Game"));
    }

    // The frame between the two calls lets the load finish before the ad is shown.
    void ShowAd(AdKind kind) {
        sdk.ads->Load(kind, "unit");
        Frame();
        sdk.ads->Show(kind, "unit");
        ExpectASampleOverTheGame();
    }

    // Runs two frames so that pending events arrive, then returns the list and leaves it empty for
    // the next check.
    std::vector<std::string> Seen() {
        Frames(2);
        return std::exchange(seen, {});
    }

    Sdk sdk;
    std::vector<std::string> seen;
};

TEST_F(Samples, ASignInSheetGivesTheSameCredentialInEveryRunUnlessItIsCancelled) {
    std::vector<bool> answers;
    // Answers the sheet with the given button and returns the token held afterwards, which is
    // empty after a cancel. A cancel still calls back, with false.
    const auto ask = [&](const char* button) {
        sdk.games->Authenticate([&](bool success) { answers.push_back(success); });
        ExpectASampleOverTheGame();
        EXPECT_TRUE(ShowsText("Sign in with Google"));
        Tap(button);
        return sdk.games->IdToken();
    };
    EXPECT_EQ(ask("SampleCancel"), "");
    const std::string token = ask("SampleContinue");
    StartServices();
    EXPECT_EQ(ask("SampleContinue"), token);
    EXPECT_THAT(answers, ElementsAre(false, true, true));

    sdk.social->LogInWithReadPermissions({}, [](auto&) {});
    Tap("SampleContinue");
    // The social login has a token of its own, 32 characters long and different from the games
    // one.
    EXPECT_THAT(sdk.social->AccessToken(), testing::AllOf(testing::Ne(token), testing::SizeIs(32)));
    EXPECT_TRUE(CanTap("Game"));
}

TEST_F(Samples, AVideoRewardsOnlyWhenItHasRunOutAndBeforeItCloses) {
    ShowAd(AdKind::Rewarded);
    // Two seconds are too short for the reward, so closing here reports Hidden without
    // RewardReceived.
    Wait(2);
    EXPECT_FALSE(CanTap("SampleContinue"));
    Tap("SampleClose");
    EXPECT_THAT(Seen(), ElementsAre("Loaded", "Displayed", "Hidden"));

    ShowAd(AdKind::Rewarded);
    // A load during the showing adds no second Loaded and leaves no ad ready, so the Show at the
    // end fails.
    sdk.ads->Load(AdKind::Rewarded, "unit");
    Wait(3.1f);
    Tap("SampleContinue");
    EXPECT_THAT(Seen(), ElementsAre("Loaded", "Displayed", "RewardReceived", "Hidden"));

    sdk.ads->Show(AdKind::Rewarded, "unit");
    EXPECT_THAT(Seen(), ElementsAre("DisplayFailed"));
}

TEST_F(Samples, TheBackKeyClosesASampleAndNeverReachesTheGame) {
    ShowAd(AdKind::Interstitial);
    Wait(4);
    Back();
    // The sample uses up the first press. Only the second, with nothing on top, reaches the game.
    EXPECT_FALSE(Input::Current().WasBackPressed());
    EXPECT_THAT(Seen(), ElementsAre("Loaded", "Displayed", "Hidden"));
    Back();
    EXPECT_TRUE(Input::Current().WasBackPressed());
}

TEST_F(Samples, TheOneBannerLiesAtTheBottomWhileItIsShown) {
    sdk.ads->CreateBanner("unit", {0, 0, 0});
    // Creating the banner twice still makes one: a single HideBanner clears the screen. Neither
    // call shows it.
    sdk.ads->CreateBanner("unit", {0, 0, 0});
    EXPECT_FALSE(ShowsText("SAMPLE"));
    sdk.ads->ShowBanner("unit");
    // Screen points count upwards from the bottom edge, so a small y means the banner lies low.
    EXPECT_LT(FindTarget("SampleBanner").value().screenPoint.y, 90);
    EXPECT_TRUE(CanTap("Game"));
    sdk.ads->HideBanner("unit");
    EXPECT_FALSE(ShowsText("SAMPLE"));
}

TEST_F(Samples, OffersAddToABalanceThatOutlastsTheRun) {
    {
        // The placement lives only in this block, so it is gone before the services start again.
        const auto placement = sdk.offerwall->CreatePlacement("OFFERWALL");
        placement->RequestContent();
        placement->ShowContent();
        ExpectASampleOverTheGame();
        Tap("SampleOffer");
        Tap("SampleOffer");
        Tap("SampleClose");
        Frame();
    }
    StartServices();
    // The two offers add up to 50: spending 51 is refused and takes nothing, and spending 45
    // leaves 5.
    sdk.offerwall->SpendCurrency(51);
    sdk.offerwall->SpendCurrency(45);
    sdk.offerwall->GetCurrencyBalance();
    EXPECT_THAT(Seen(), ElementsAre("refused", "spent", "5"));
}

TEST_F(Samples, WhatWouldLeaveTheMachineGoesToTheLog) {
    sdk.backend->LogEvent("MISSION_CLICK", {{"n", 3}});
    sdk.backend->Subscribe("Korean");
    // The pattern has to match the whole file, so these two lines, each led by a number, must be
    // all that was logged.
    EXPECT_THAT(
        ReadFile(DataFolder() / "services/services.log").value(),
        testing::MatchesRegex("[0-9]+ analytics: MISSION_CLICK n=3\n[0-9]+ messaging: subscribe topic=Korean\n"));
}

} // namespace
