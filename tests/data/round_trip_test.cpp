#include "data/network/active_user_tracker.h"
#include "data_fixture.h"
#include "services/ads_manager.h"
#include "support/backend/wire_player.h"
#include "support/player_snapshot.h"

using namespace Quillmoor;

namespace {

/// Lets the server do its work, and then loses the reply when told to: that of the next call but the fetches of the
/// record, which the client sends in between to catch up.
struct LossyFunctions final : BackendFunctions {
    void Call(const std::string& function, std::string text, Completion completion) override {
        ++calls;
        const auto request = ParseJson(text);
        const bool isFetch = function == "user" && request && MemberOr<int>(*request, "API_TYPE") == 1;
        const bool isLost = !isFetch && std::exchange(losesNext, false);
        real->Call(function, std::move(text),
                   [completion, isLost](auto reply) { completion(isLost ? std::nullopt : reply); });
    }

    std::shared_ptr<BackendFunctions> real;
    bool losesNext = false;
    int calls = 0;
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

/// Which replies of the walk below go missing. Between the two lossy walks every request loses its reply once.
enum class Loss { None, OfOddSteps, OfEvenSteps };

void PrintTo(Loss loss, std::ostream* out) {
    *out << EnumName(loss);
}

/// Plays the whole catalogue. After each request whose reply came, the merged record must equal a fresh fetch; after
/// a lost reply the comparison waits for the next request that reaches the server, whose reply catches the client up.
class RoundTripWalk : public RoundTrip, public testing::WithParamInterface<Loss> {
protected:
    /// Sends one request of the walk, and tells whether its reply came.
    bool Step(std::string_view name, const std::function<void()>& send, bool callsBack = true) {
        const bool isLost = GetParam() != Loss::None && ++m_Steps % 2 == (GetParam() == Loss::OfOddSteps ? 1 : 0);
        wire->losesNext = isLost;
        const int calls = wire->calls;
        send();
        const bool isAnswered = Answered();
        const bool isSent = wire->calls != calls;
        wire->losesNext = false;
        EXPECT_TRUE(isSent || !isLost) << name << " sent nothing, so no reply of it was lost";
        if (callsBack) {
            EXPECT_EQ(isAnswered, !isLost) << name;
        }
        if (isSent)
            m_IsBehind = isLost;
        if (!m_IsBehind) {
            ExpectSameAsFreshFetch(name);
        }
        return !isLost;
    }

    /// Sends a request that changes nothing, when the last reply was lost, so that its reply catches the client up.
    void CatchUp() {
        if (m_IsBehind) {
            Network().ReqReview(Then());
            ASSERT_TRUE(Answered());
            m_IsBehind = false;
            ExpectSameAsFreshFetch("the last request");
        }
    }

    /// The client has missed a reply, and no request has caught it up yet.
    [[nodiscard]] bool IsBehind() const { return m_IsBehind; }

private:
    int m_Steps = 0;
    bool m_IsBehind = false;
};

#define STEP(call) Step(#call, [&] { Network().call; })

TEST_P(RoundTripWalk, AfterEveryRequestTheMergedRecordEqualsAFreshFetch) {
    EXPECT_EQ(Data().UserData()->NAME, "Wren");
    EXPECT_EQ(Data().SettingData().LOGIN_TYPE, LoginType::Guest);
    STEP(ReqInputName("렌", Then()));
    STEP(ReqTutorialClear(Then()));
    STEP(ReqReview(Then()));
    STEP(ReqLobbyCharacterChange(1, Then()));
    if (STEP(ReqAttendanceV2(1, true, Then()))) {
        EXPECT_EQ(TakeGains(), "200+60 ");
        EXPECT_FALSE(Data().IsValidAttendance());
    }

    STEP(ReqOpenMail(Data().GetLastMailData(), Then()));
    if (STEP(ReqObtainMail(1, {{1, {{{500, 2}}}}}, Then()))) {
        EXPECT_EQ(TakeGains(), "201+2 500+2 ");
    }
    STEP(ReqDeleteMail(1, Then()));
    for (const int row : {320, 310, 401, 600}) {
        STEP(ReqPurchase(row, Then()));
    }
    STEP(ReqOpenMail(nullptr, Then()));
    if (STEP(ReqObtainMail(0, {}, Then()))) {
        EXPECT_TRUE(AdsManager::Instance().AdsIgnore());
    }
    STEP(ReqDeleteMail(0, Then()));
    STEP(ReqExchangePuzzlePiece(Then()));
    STEP(ReqPuzzleReward(Then()));
    STEP(ReqShopRewardedAd(Then()));
    STEP(ReqEquipCostume(1, 401, Then()));
    STEP(ReqShareSNS(kSNS::Twitter, UserShareData::kTYPE::Clothes, 401, Then()));
    STEP(ReqChangeMission(true, Then()));
    STEP(ReqChangeMission(false, Then()));
    // The requests that name the mission on record come after one that leaves it alone, so that they name the one
    // that the server holds although the reply before went missing.
    const bool isCaughtUp = !IsBehind();
    const int gems = Data().GetItemQty(200);
    const bool isOffered = Step(
        "ReqOfferwall", [] { Network().ReqOfferwall("Offers", 35); }, false);
    if (isOffered && isCaughtUp) {
        EXPECT_EQ(Data().GetItemQty(200), gems + 35);
    }
    STEP(ReqChangeMission(Data().UserMissionData().INDEX, Then()));
    STEP(ReqStartMission(Then()));
    STEP(ReqReductionMission(true, Then()));
    if (STEP(ReqReductionMission(false, Then()))) {
        EXPECT_EQ(Data().GetRemainMissionSeconds(), 300);
    }
    PassDays(1);
    if (STEP(ReqFinishMission(Then()))) {
        EXPECT_EQ(TakeGains(), "201+3 ");
        EXPECT_EQ(Data().UserMailData().size(), 2u);
    }
    PassDays(2);
    if (STEP(ReqClearInvalidMail(Then()))) {
        EXPECT_EQ(Data().UserMailData().size(), 1u);
    }

    STEP(ReqStartStory(100, Then()));
    STEP(ReqUseHint(Then()));
    STEP(ReqBuySelect(12, Then()));
    std::vector<SelectRewardData> shown;
    if (STEP(ReqRewardSelect(12, [&](const auto& rewards) {
            shown = rewards;
            isAnswered = true;
        }))) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].TYPE, SelectRewardData::kTYPE::Favor);
    }
    if (STEP(ReqClearStory(Episode(100), {12, 21}, Then()))) {
        EXPECT_EQ(TakeGains(), "800+1 503+1 ");
        EXPECT_TRUE(Data().IsSelectedIndex(100, 21));
    }
    STEP(ReqSendGift(503, 2, Then()));
    if (STEP(ReqSendGift(500, 2, Then()))) {
        EXPECT_EQ(Data().GetFavor(2), 24);
    }
    STEP(ReqStartStory(140, Then()));
    if (STEP(ReqClearStory(Episode(101), {}, Then()))) {
        EXPECT_TRUE(Data().IsEarnEpisodeReward());
    }
    STEP(ReqObtainEpisodeReward(false, Then()));
    if (STEP(ReqClearStory(Episode(103), {}, Then()))) {
        EXPECT_TRUE(Data().IsSuccessCritical(103));
    }
    STEP(ReqShareSNS(kSNS::Instagram, UserShareData::kTYPE::Illust, 103, Then()));
    STEP(ReqSellClothes(401, Then()));
    STEP(ReqSkipStory(Episode(106), Then()));
    // The active-time report brings nothing that was missed, and it reports the time that the client last heard.
    CatchUp();
    ActiveUserTracker::Instance().CheckActiveTime();
    Frames(2);
    EXPECT_NE(Data().UserData()->ACTIVE_DT, 0);
    ExpectSameAsFreshFetch();

    if (STEP(ReqClearStory(Episode(121), {}, Then()))) {
        EXPECT_FALSE(Data().IsSuccessCritical(103));
    }
    if (STEP(ReqClearStory(Episode(100), {11}, Then()))) {
        EXPECT_FALSE(Data().IsSelectedIndex(100, 21));
    }
    if (STEP(ReqResetStory(Then()))) {
        EXPECT_FALSE(Data().IsClearStory(100));
        EXPECT_TRUE(Data().IsClearStoryAll(100));
    }
    STEP(ReqClearStory(Episode(100), {11}, Then()));
    CatchUp();

    // A deletion whose reply is lost is sent again by itself.
    wire->losesNext = GetParam() != Loss::None;
    Network().ReqDropAccount(Then());
    ASSERT_TRUE(Answered());
    BackendManager::Instance().SignOut();
    ASSERT_EQ(SignIn(), "SignInSuccess");
    EXPECT_EQ(Data().UserData()->NAME, "");
    EXPECT_FALSE(AdsManager::Instance().AdsIgnore());
}

INSTANTIATE_TEST_SUITE_P(, RoundTripWalk, testing::Values(Loss::None, Loss::OfOddSteps, Loss::OfEvenSteps),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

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
