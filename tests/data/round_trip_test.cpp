#include "data/network/active_user_tracker.h"
#include "data_fixture.h"
#include "services/ads_manager.h"
#include "support/backend/wire_player.h"
#include "support/player_snapshot.h"

using namespace Quillmoor;

namespace {

/// Lets the server do its work, and then loses the reply when told to.
struct LossyFunctions final : BackendFunctions {
    void Call(const std::string& function, std::string text, Completion completion) override {
        real->Call(function, std::move(text), [completion, isLost = std::exchange(losesNext, false)](auto reply) {
            completion(isLost ? std::nullopt : reply);
        });
    }

    std::shared_ptr<BackendFunctions> real;
    bool losesNext = false;
};

/// The real client against the real server, over HTTP.
class RoundTrip : public DataTest {
protected:
    RoundTrip() {
        wire->real = std::exchange(sdk.functions, wire);
        Data().PrologueName = "Wren";
        EXPECT_EQ(SignIn(), "SignInSuccess");
    }

    /// A callback for any request. It keeps the gains of those that have them.
    auto Then() {
        return [this](auto... result) {
            isAnswered = true;
            if constexpr ((std::same_as<decltype(result), RewardQueue> || ...))
                gains = RewardQueue(result...);
        };
    }

    /// Waits for the request in flight, and tells whether it called back.
    bool Answered() {
        EXPECT_TRUE(WaitUntil([] { return !IsBusy(); }));
        return std::exchange(isAnswered, false);
    }

    void PassDays(int days) {
        server.now += days * server.kDay;
        Away(days * server.kDay / server.kSecond);
    }

    std::string TakeGains() {
        std::string text;
        for (; !gains.empty(); gains.pop())
            text += Format("{0}+{1} ", gains.front().ITEM_CODE, gains.front().QTY);
        return text;
    }

    static const DirectionData& Episode(int index) {
        return *std::ranges::find(Tables().GetDirectionData(), index, &DirectionData::INDEX);
    }

    void ExpectSameAsFreshFetch(std::string_view after = "") {
        const Json merged = PlayerSnapshot();
        ASSERT_EQ(SignIn(), "SignInSuccess");
        EXPECT_EQ(Json::diff(merged, PlayerSnapshot()), Json::array()) << after;
    }

    std::shared_ptr<LossyFunctions> wire = std::make_shared<LossyFunctions>();
    bool isAnswered = false;
    RewardQueue gains;
};

#define REQUEST(call)                                                                                                  \
    Network().call;                                                                                                    \
    ASSERT_TRUE(Answered()) << #call;                                                                                  \
    ExpectSameAsFreshFetch(#call)

/// The server does the work, and the reply goes missing on its way back.
#define LOST(call)                                                                                                     \
    wire->losesNext = true;                                                                                            \
    Network().call;                                                                                                    \
    ASSERT_FALSE(Answered()) << #call

TEST_F(RoundTrip, AfterEveryRequestTheMergedRecordEqualsAFreshFetch) {
    EXPECT_EQ(Data().UserData()->NAME, "Wren");
    EXPECT_EQ(Data().SettingData().LOGIN_TYPE, LoginType::Guest);
    REQUEST(ReqInputName("렌", Then()));
    REQUEST(ReqTutorialClear(Then()));
    REQUEST(ReqReview(Then()));
    REQUEST(ReqLobbyCharacterChange(1, Then()));
    REQUEST(ReqAttendanceV2(1, true, Then()));
    EXPECT_EQ(TakeGains(), "200+60 ");
    EXPECT_FALSE(Data().IsValidAttendance());

    REQUEST(ReqOpenMail(Data().GetLastMailData(), Then()));
    REQUEST(ReqObtainMail(1, {{1, {{{500, 2}}}}}, Then()));
    EXPECT_EQ(TakeGains(), "201+2 500+2 ");
    REQUEST(ReqDeleteMail(1, Then()));
    for (const int row : {320, 310, 401, 600}) {
        REQUEST(ReqPurchase(row, Then()));
    }
    REQUEST(ReqOpenMail(nullptr, Then()));
    REQUEST(ReqObtainMail(0, {}, Then()));
    EXPECT_TRUE(AdsManager::Instance().AdsIgnore());
    REQUEST(ReqDeleteMail(0, Then()));
    REQUEST(ReqExchangePuzzlePiece(Then()));
    REQUEST(ReqPuzzleReward(Then()));
    REQUEST(ReqShopRewardedAd(Then()));
    REQUEST(ReqEquipCostume(1, 401, Then()));
    REQUEST(ReqShareSNS(kSNS::Twitter, UserShareData::kTYPE::Clothes, 401, Then()));
    const int gems = Data().GetItemQty(200);
    Network().ReqOfferwall("Offers", 35);
    Answered();
    EXPECT_EQ(Data().GetItemQty(200), gems + 35);

    REQUEST(ReqChangeMission(true, Then()));
    REQUEST(ReqChangeMission(false, Then()));
    REQUEST(ReqChangeMission(Data().UserMissionData().INDEX, Then()));
    REQUEST(ReqStartMission(Then()));
    REQUEST(ReqReductionMission(true, Then()));
    REQUEST(ReqReductionMission(false, Then()));
    EXPECT_EQ(Data().GetRemainMissionSeconds(), 300);
    PassDays(1);
    REQUEST(ReqFinishMission(Then()));
    EXPECT_EQ(TakeGains(), "201+3 ");
    EXPECT_EQ(Data().UserMailData().size(), 2u);
    PassDays(2);
    REQUEST(ReqClearInvalidMail(Then()));
    EXPECT_EQ(Data().UserMailData().size(), 1u);

    REQUEST(ReqStartStory(100, Then()));
    REQUEST(ReqUseHint(Then()));
    REQUEST(ReqBuySelect(12, Then()));
    std::vector<SelectRewardData> shown;
    Network().ReqRewardSelect(12, [&](const auto& rewards) { shown = rewards; });
    Answered();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].TYPE, SelectRewardData::kTYPE::Favor);
    REQUEST(ReqClearStory(Episode(100), {12, 21}, Then()));
    EXPECT_EQ(TakeGains(), "800+1 503+1 ");
    EXPECT_TRUE(Data().IsSelectedIndex(100, 21));
    REQUEST(ReqSendGift(503, 2, Then()));
    REQUEST(ReqSendGift(500, 2, Then()));
    EXPECT_EQ(Data().GetFavor(2), 24);
    REQUEST(ReqStartStory(140, Then()));
    REQUEST(ReqClearStory(Episode(101), {}, Then()));
    EXPECT_TRUE(Data().IsEarnEpisodeReward());
    REQUEST(ReqObtainEpisodeReward(false, Then()));
    REQUEST(ReqClearStory(Episode(103), {}, Then()));
    EXPECT_TRUE(Data().IsSuccessCritical(103));
    REQUEST(ReqShareSNS(kSNS::Instagram, UserShareData::kTYPE::Illust, 103, Then()));
    REQUEST(ReqSellClothes(401, Then()));
    REQUEST(ReqSkipStory(Episode(106), Then()));
    ActiveUserTracker::Instance().CheckActiveTime();
    Frames(2);
    EXPECT_NE(Data().UserData()->ACTIVE_DT, 0);
    ExpectSameAsFreshFetch();

    REQUEST(ReqClearStory(Episode(121), {}, Then()));
    EXPECT_FALSE(Data().IsSuccessCritical(103));
    REQUEST(ReqClearStory(Episode(100), {11}, Then()));
    EXPECT_FALSE(Data().IsSelectedIndex(100, 21));
    REQUEST(ReqResetStory(Then()));
    EXPECT_FALSE(Data().IsClearStory(100));
    EXPECT_TRUE(Data().IsClearStoryAll(100));

    Network().ReqDropAccount(Then());
    ASSERT_TRUE(Answered());
    BackendManager::Instance().SignOut();
    ASSERT_EQ(SignIn(), "SignInSuccess");
    EXPECT_EQ(Data().UserData()->NAME, "");
    EXPECT_FALSE(AdsManager::Instance().AdsIgnore());
}

TEST_F(RoundTrip, ALostReplyCostsNothing) {
    wire->losesNext = true;
    Network().ReqClearStory(Episode(100), {11}, Then());
    ASSERT_FALSE(Answered());
    REQUEST(ReqClearStory(Episode(100), {11}, Then()));
    EXPECT_EQ(TakeGains(), "800+1 503+1 ");
    EXPECT_EQ(Data().GetFavor(2), 5);

    wire->losesNext = true;
    Network().ReqPurchase(316, Then());
    ASSERT_FALSE(Answered());
    REQUEST(ReqReview(Then()));
    EXPECT_EQ(Data().GetItemQty(200), 40);
}

TEST_F(RoundTrip, AClientThatMissedTheStartOfARoundKeepsNothingOfTheLastOne) {
    REQUEST(ReqPurchase(600, Then()));
    REQUEST(ReqPurchase(401, Then()));
    REQUEST(ReqEquipCostume(1, 401, Then()));
    Network().ReqRewardSelect(11, [this](const auto&) { isAnswered = true; });
    ASSERT_TRUE(Answered());
    REQUEST(ReqClearStory(Episode(100), {11, 21}, Then()));
    REQUEST(ReqSendGift(503, 2, Then()));
    REQUEST(ReqClearStory(Episode(101), {}, Then()));
    REQUEST(ReqClearStory(Episode(103), {}, Then()));
    REQUEST(ReqSkipStory(Episode(106), Then()));

    LOST(ReqClearStory(Episode(120), {}, Then()));
    LOST(ReqClearStory(Episode(100), {}, Then()));
    REQUEST(ReqSendGift(500, 2, Then()));
    EXPECT_EQ(Data().GetFavor(3), 0);

    REQUEST(ReqClearStory(Episode(101), {}, Then()));
    REQUEST(ReqClearStory(Episode(103), {}, Then()));
    LOST(ReqResetStory(Then()));
    LOST(ReqClearStory(Episode(100), {}, Then()));
    LOST(ReqClearStory(Episode(101), {}, Then()));
    REQUEST(ReqClearStory(Episode(104), {}, Then()));
    EXPECT_FALSE(Data().IsSuccessCritical(103));
}

TEST_F(RoundTrip, TheTutorialEndsThoughOnlyTheServerKnewThatItHad) {
    REQUEST(ReqTutorialClear(Then()));
    Data().UserData()->TUTORIAL = 0;
    REQUEST(ReqTutorialClear(Then()));
    EXPECT_NE(Data().UserData()->TUTORIAL, 0);
}

TEST_F(RoundTrip, ASignInElsewhereEndsTheGameHere) {
    BackendManager::Instance().LinkWithGoogle(Then());
    ASSERT_TRUE(WaitUntil([&] { return std::exchange(isAnswered, false); }));
    SignIn();
    EXPECT_EQ(Data().SettingData().LOGIN_TYPE, LoginType::Google);

    const WirePlayer elsewhere(server.Address(), sdk.script.games.localUserIdToken, "google");
    Network().ReqPurchase(316, Then());
    EXPECT_FALSE(Answered());
    Wait(0.5f);
    Back();
    EXPECT_TRUE(ShowsText("In use elsewhere"));
    EXPECT_FALSE(Phone().IsQuitting());
    TapText("OK");
    EXPECT_TRUE(Phone().IsQuitting());
}

} // namespace
