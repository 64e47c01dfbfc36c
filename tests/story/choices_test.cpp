/*
 * Episodes are played up to a choice, and the tests then take, buy, fail or time out its options.
 * They compare the recorded option numbers with the items and gems held, because an option must be
 * recorded and charged exactly once even when the server cannot be reached or its reply is lost.
 * The timed choice adds the hint and the countdown, which has to stop for a popup and must not act
 * once the story is being left.
 */
#include "data/network/network_manager.h"
#include "story/choices/ui_select.h"
#include "story_play_test.h"

#include <algorithm>

namespace {

using Choices = StoryPlayTest;
using Constants::kITEM_CASH;
using Constants::kITEM_HINT;

constexpr int kEpisode1 = 101, kEpisode2 = 102;
constexpr int kIsolde = 3, kMagnifyingGlass = 602, kHoneyCake = 501;
constexpr std::string_view kBuns = "Send out for hot buns first.";
constexpr std::string_view kGlass = "Use a magnifying glass.";
constexpr std::string_view kOil = "Ask who pays for the oil.";
constexpr std::string_view kWhisper = "Follow the whisper!";

/// On the client alone, which is what decides whether to ask.
void SetHeld(int item, int quantity) {
    // The item must already be in the player's list, since the result of the search is used
    // unchecked.
    std::ranges::find(DataManager::Instance().UserData()->ITEM, item, &ItemQtyData::ITEM_CODE)->QTY = quantity;
}

TEST_F(Choices, APaidOptionIsChargedOnceAndOnlyWhenItIsTaken) {
    ASSERT_TRUE(BeginAfter(kPrologue) && ReadToOption(kBuns));
    const int gems = Held(kITEM_CASH);
    EXPECT_FALSE(CanTap("UseHint"));

    // Nine gems are one short of the price of ten, so the client opens the shop without asking the
    // server. The real number is put back before the next try.
    SetHeld(kITEM_CASH, 9);
    Choose(kBuns);
    ASSERT_TRUE(Reach("UIShop"));
    Back();
    SetHeld(kITEM_CASH, gems);
    {
        // The outage lasts as long as this object, so the server can be reached again after the
        // closing brace.
        const auto outage = CutOffServer();
        Choose(kBuns);
    }
    ASSERT_TRUE(IsChoosing());
    // A purchase that failed must leave the choice open and record nothing.
    EXPECT_FALSE(Took(10105));

    Choose(kBuns);
    ASSERT_TRUE(Reach("UIFavorEffect"));
    EXPECT_TRUE(Took(10105));
    EXPECT_EQ(Held(kITEM_CASH), gems - 10);

    // Giving up drops the episode's progress but not the payment. On the second reading the option
    // is marked as paid and costs nothing, so the gems stay at ten below the start.
    ASSERT_TRUE(Reach("UIStoryOption") && GiveUp() && DismissGreetings() && BeginNext() && ReadToOption(kBuns));
    EXPECT_TRUE(ShowsText("Paid"));
    Choose(kBuns);
    EXPECT_TRUE(Took(10105));
    EXPECT_EQ(Held(kITEM_CASH), gems - 10);

    ASSERT_TRUE(ReadUntil([] { return Story().IsLeaving(); }));
    EXPECT_EQ(Data().GetFavor(kIsolde), 15);
    // The episode was begun twice and the option taken twice, yet the event may be logged only
    // once.
    EXPECT_EQ(std::ranges::count(Outside().script.backend.events, "EPISODE_1_SELECT_NON", &LoggedEvent::name), 1);
}

class ChoicesAfterALostReply : public StoryPlayTest {
protected:
    ChoicesAfterALostReply() : StoryPlayTest({.relay = true}) {}
};

TEST_F(ChoicesAfterALostReply, AnOptionPaidForUnseenShowsItselfPaidAndIsTakenForNothingMore) {
    ASSERT_TRUE(BeginAfter(kPrologue) && ReadToOption(kBuns));
    const int gems = Held(kITEM_CASH);
    ASSERT_TRUE(LoseTheReplyWhile("story", [&] { return Choose(kBuns); }));
    // The server took the ten gems although its reply was lost, and the client has caught up with
    // that. The option itself is not taken until it is chosen again.
    EXPECT_EQ(Held(kITEM_CASH), gems - 10);
    ASSERT_TRUE(IsChoosing());
    EXPECT_TRUE(ShowsText("Paid"));

    Choose(kBuns);
    ASSERT_TRUE(Reach("UIFavorEffect"));
    EXPECT_TRUE(Took(10105));
    EXPECT_EQ(Held(kITEM_CASH), gems - 10);
}

TEST_F(Choices, AMissingObjectIsOfferedAndBuyingItTakesTheOption) {
    ASSERT_TRUE(BeginAfter(kPrologue) && ReadToOption(kGlass));
    Choose(kGlass);
    // Closing the offer only returns to the choice.
    ASSERT_TRUE(Reach("UIStoryObjectPopup") && Press("Close"));
    ASSERT_TRUE(IsChoosing());
    EXPECT_FALSE(Took(10104));

    const int gems = Held(kITEM_CASH);
    Choose(kGlass);
    // The purchase takes the option by itself, with no second tap on it.
    ASSERT_TRUE(Press("OnTouchPurchase") && Reach("UIFavorEffect"));
    EXPECT_TRUE(Took(10104));
    EXPECT_EQ(Held(kMagnifyingGlass), 1);
    EXPECT_LT(Held(kITEM_CASH), gems);
}

TEST_F(Choices, AnOptionsItemIsShownOverTheStory) {
    ASSERT_TRUE(BeginAfter(kPrologue) && ReadToOption("Take the honey cake."));
    const int cakes = Held(kHoneyCake);
    Choose("Take the honey cake.");
    ASSERT_TRUE(Reach("UIItemPopup"));
    EXPECT_TRUE(ShowsText("×1"));
    EXPECT_EQ(Held(kHoneyCake), cakes + 1);
    EXPECT_TRUE(Press("Confirm") && Reach("UIStoryOption"));
}

TEST_F(Choices, AVideoOptionIsTakenOnlyOnceTheVideoIsWatched) {
    using enum ScriptedAds::Outcome;
    ASSERT_TRUE(BeginAfter(kEpisode1) && ReadToOption(kOil));
    // Closing a video early passes in silence, while a failure shows one toast. The silent case
    // comes first, so no earlier toast can be counted for it.
    for (const auto outcome : {ClosedEarly, FailsToDisplay}) {
        Outside().script.ads.outcome = outcome;
        Choose(kOil);
        Wait(0.5f);
        ASSERT_TRUE(IsChoosing());
        EXPECT_EQ(CountShown("UIToast"), outcome == FailsToDisplay);
    }
    Outside().script.ads.outcome = Watched;
    Choose(kOil);
    EXPECT_TRUE(Took(10203));
    EXPECT_FALSE(IsChoosing());
}

class TimedChoice : public StoryPlayTest {
protected:
    using StoryPlayTest::StoryPlayTest;

    /// In the storm, which only a player in oilskins gets through.
    bool ReachTimedChoice() {
        constexpr int kOilskins = 401;
        const auto buy = [](Action done) { NetworkManager::Instance().ReqPurchase(kOilskins, std::move(done)); };
        const auto wear = [](Action done) {
            NetworkManager::Instance().ReqEquipCostume(1, kOilskins, std::move(done));
        };
        // The next episode is picked when it begins, and what the player wears decides it: with
        // costume 401 the story table gives 103 in place of 104. Buying and wearing must therefore
        // come before BeginNext. The chain keeps that order and stops at the first step that
        // fails.
        return ReachLobby(kEpisode2) && Await(buy) && Await(wear) && BeginNext() && ReadToOption(kWhisper);
    }
};

TEST_F(TimedChoice, AHintMarksTheBestOptionAndATimeOutTakesTheWorst) {
    ASSERT_TRUE(ReachTimedChoice());
    const int hints = Held(kITEM_HINT);
    ASSERT_TRUE(Press("UseHint"));
    EXPECT_EQ(Held(kITEM_HINT), hints - 1);
    // One hint is enough for a choice, so the button goes dead and a second one cannot be wasted.
    EXPECT_FALSE(CanTap("UseHint"));
    EXPECT_FALSE(FindTarget("Option", 0)->node->Find("Heart")->IsActiveInHierarchy());
    EXPECT_TRUE(FindTarget("Option", 1)->node->Find("Heart")->IsActiveInHierarchy());

    Wait(9);
    EXPECT_TRUE(IsChoosing());
    // The choice is still open after 9 seconds and must be over by 10.5. The time-out takes 10301,
    // not the option the hint has marked.
    Wait(1.5f);
    EXPECT_TRUE(Took(10301));
    EXPECT_FALSE(IsOpen("UISelectTimer"));
}

class TimedChoiceAfterALostReply : public TimedChoice {
protected:
    TimedChoiceAfterALostReply() : TimedChoice({.relay = true}) {}
};

TEST_F(TimedChoiceAfterALostReply, AHintSpentUnseenMarksTheBestOption) {
    ASSERT_TRUE(ReachTimedChoice());
    const int hints = Held(kITEM_HINT);
    ASSERT_TRUE(LoseTheReplyWhile("story", [&] { return Press("UseHint"); }));
    // The server has spent the hint, so the client must show its effect even though the reply
    // never came.
    EXPECT_EQ(Held(kITEM_HINT), hints - 1);
    EXPECT_FALSE(CanTap("UseHint"));
    EXPECT_TRUE(FindTarget("Option", 1)->node->Find("Heart")->IsActiveInHierarchy());
}

TEST_F(TimedChoice, TheCountdownWaitsWhileAHintIsOfferedForAVideo) {
    ASSERT_TRUE(ReachTimedChoice());
    // With no hint left, the button leads to a popup that offers a video in return for one.
    SetHeld(kITEM_HINT, 0);
    ASSERT_TRUE(Press("UseHint") && Reach("UICharacterPopup"));
    // Twelve seconds are longer than the whole countdown. Finding the choice still open afterwards
    // proves that the countdown stood still.
    Wait(12);
    ASSERT_TRUE(Press("UICustomButton") && Reach("UIStoryOption"));
    EXPECT_TRUE(FindTarget("Option", 1)->node->Find("Heart")->IsActiveInHierarchy());

    Choose(kWhisper);
    EXPECT_TRUE(Took(10302));
    EXPECT_FALSE(IsOpen("UISelectTimer"));
}

TEST_F(TimedChoice, ATimeOutDuringTheReturnFadeTakesNothing) {
    ASSERT_TRUE(ReachTimedChoice());
    // Uses up most of the countdown, so that the little that is left runs out while the screen
    // fades.
    Wait(8.7f);
    ASSERT_TRUE(Press("GiveUp"));
    // The timer must still be open at this point, or the time-out would not fall into the fade and
    // the test would prove nothing.
    ASSERT_TRUE(Reach("UIPopUp") && Tap("UIPopUpButton", 1) && IsOpen("UISelectTimer"));
    EXPECT_TRUE(WaitUntil([] {
        // Checked each time the condition is polled, so an effect that opens only briefly is
        // caught as well.
        EXPECT_FALSE(IsOpen("UIFavorEffect"));
        return !Story().IsPlay();
    }));
    EXPECT_TRUE(Story().GetSelectIndexs().empty());
}

TEST_F(Choices, ATimeOutTakesTheFirstOptionWhenTheRewardsAreAlike) {
    ASSERT_TRUE(BeginAfter(kEpisode1) && ReadToOption("Put it in Bram's hand."));
    // The time-out is sent by hand, which spares the test the wait for a countdown.
    Layers().Notify<UISelect>(UISelect::kNOTIFY::TimeOut);
    Settle();
    EXPECT_TRUE(Took(10205));

    const int index = Story().GetCurrentIndex();
    // No choice is open now, so a stray time-out must not move the story on.
    Layers().Notify<UISelect>(UISelect::kNOTIFY::TimeOut);
    Settle();
    EXPECT_EQ(Story().GetCurrentIndex(), index);
}

} // namespace
