/*
 * Plays the shop through the client's own screens, tapping by node name and comparing gems, items,
 * mails and shown texts before and after. The fixtures build on one another: the first reaches the
 * lobby, the next puts a relay between client and server, and the later ones lose a reply on
 * purpose and watch the client catch up with the server's record. Amounts are compared with a
 * snapshot taken at the start of the test, not with fixed totals. The relay's call list and the
 * log are emptied as they are read, so each check covers what came after the previous look. Faults
 * and changed rows therefore have to be set before the tap or the opening that meets them.
 */
#include "base/format.h"
#include "data/network/network_manager.h"
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "screens/lobby/ui_top_bar.h"
#include "screens/shop/ui_currency_sale_pop_up.h"
#include "screens/shop/ui_package_popup.h"
#include "screens/shop/ui_shop.h"
#include "story/rewards/ui_item_popup.h"
#include "support/game/game_test.h"
#include "support/scripted_sdk.h"
#include "support/web/fault_relay.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Quillmoor;
using Constants::kITEM_CASH;

namespace {

// 600 serves in two roles below: as an item code for Held and as a shop index for Row and TapBuy.
constexpr int kTickets = 211, kBrassKey = 600;
constexpr int kTwoTickets = 316, kHamper = 319, kScraps = 320, kFirstPost = 322;

class Shop : public GameTest {
protected:
    explicit Shop(const GameOptions& options = {}) : GameTest(options) {}

    void SetUp() override { ASSERT_TRUE(ReachLobby()); }

    void Open(UIShop::kNOTIFY tab) {
        UIShop::Open(tab);
        Settle();
    }
    static Node& Root() { return GameManager::Instance().GetObject<UIShop>()->GetNode(); }
    // Needs an open shop, since neither the screen nor the list is tested for null here.
    static ScrollView& List() { return *Root().GetInChildren<ScrollView>(); }
    /// The client's copy of a row, for a test to bend.
    static ShopData& Row(int index) { return const_cast<ShopData&>(*TableManager::Instance().GetShopData(index)); }
    /// Cells are named by their sort order.
    static Node* Cell(int index) { return List().GetNode().Find(std::to_string(Row(index).SORT_ORDER)); }
    // The row must have a cell in the tab that is showing. A row that is not ACTIVE has none, and
    // Cell then returns null.
    void TapBuy(int index) { Tap(*Cell(index)->Find("OnTouchPurcase")); }

    // The index is handed over in the push callback, so the pop-up gets it while it is being
    // opened. For an unknown or expired package it closes itself, which leaves the lobby on top.
    void OfferPackage(int index) {
        GameManager::Instance().Push<UIPackagePopup>([&](UIPackagePopup& popup) { popup.UpdateUI(index); },
                                                     Constants::kTEMPLATE_UI_POPUP_PACKAGE);
    }
};

TEST_F(Shop, APurchaseIsAskedAboutPaidAndCollectedFromItsMail) {
    const int gems = Held(kITEM_CASH), tickets = Held(kTickets);
    ASSERT_TRUE(Press("OnTouchTicket") && Reach("UIShop") && Press("OnTouchItemTab"));

    TapBuy(kTwoTickets);
    EXPECT_TRUE(ShowsText("Buy this for 40 Gems?"));
    AnswerNo();
    EXPECT_EQ(Held(kITEM_CASH), gems);

    // The refusal above must cost nothing, so the same cell is tapped again and the 40 gems are
    // counted from the untouched starting amount.
    TapBuy(kTwoTickets);
    AnswerYes();
    ASSERT_TRUE(Reach("UIMailPopup"));
    EXPECT_TRUE(ShowsText("Delivered with care: 2 Tickets"));
    EXPECT_EQ(Held(kITEM_CASH), gems - 40);
    // Paying and receiving are separate steps: the gems go at once, while the tickets wait in the
    // mail until Collect is tapped and only then rise by 2.
    EXPECT_EQ(Held(kTickets), tickets);
    EXPECT_EQ(std::ranges::count(Outside().script.backend.events, "tickets_2", &LoggedEvent::name), 1);

    TapText("Collect");
    ASSERT_TRUE(Reach("UIItemPopup"));
    EXPECT_EQ(Held(kTickets), tickets + 2);
    EXPECT_NE(Data().GetLastMailData()->OBTAIN_DT, 0);
}

TEST_F(Shop, ALobbyPackageIsNotSoldBeforeItsEpisodeOpensTheOffer) {
    const int gems = Held(kITEM_CASH);
    const std::size_t mails = Data().UserMailData().size();
    Open(UIShop::kNOTIFY::ShowPackage);
    List().SetDragAmount(1);
    for (const int package : {kFirstPost, 323, 327}) {
        TapBuy(package);
        // The question is asked and confirmed as for any purchase, yet no mail pop-up may follow.
        // The gem and mail counts after the loop cover all three packages together.
        ASSERT_TRUE(AnswerYes() && Settle()) << package;
        EXPECT_EQ(TopLayer(), "UIShop") << package;
    }
    EXPECT_EQ(Held(kITEM_CASH), gems);
    EXPECT_EQ(Data().UserMailData().size(), mails);
}

TEST_F(Shop, AShortageAsksNothingAndLeavesThePackagesShowing) {
    // The price is set to one gem more than is held, the smallest possible shortage: 100 held
    // would make it 101. Only the client's row changes, so it is the client that has to refuse,
    // without a question.
    Row(kTwoTickets).PAYMENT.QTY = Held(kITEM_CASH) + 1;
    Open(UIShop::kNOTIFY::ShowItem);
    TapBuy(kTwoTickets);
    Wait(0.3f);
    EXPECT_EQ(TopLayer(), "UIShop");
    EXPECT_TRUE(ShowsText("You don't have enough Gems."));
    EXPECT_TRUE(ShowsText("Night Clerk's Kit"));
}

TEST_F(Shop, GoodsThatComeWithoutAMailOpenNoOlderOne) {
    // The row is moved to the item tab before the shop opens, because its cell is made from the
    // row when the tab is built.
    Row(kBrassKey).TAB = ShopData::kTAB::Item;
    Row(kBrassKey).TYPE = ShopData::kTYPE::Goods;
    Open(UIShop::kNOTIFY::ShowItem);
    EXPECT_GT(TakeLogged("600"), 0) << "the key has no shop picture";

    TapBuy(kBrassKey);
    AnswerYes();
    Settle();
    EXPECT_EQ(Held(kBrassKey), 1);
    EXPECT_EQ(TopLayer(), "UIShop");
    // An unread mail is still waiting, which proves that there was an older one that the purchase
    // could have opened by mistake. The shop staying on top shows that it did not.
    EXPECT_TRUE(Data().IsNewMail());
}

TEST_F(Shop, FollowingBuysItsOwnRowThoughTheCellsHaveChanged) {
    Open(UIShop::kNOTIFY::ShowItem);
    List().SetDragAmount(1);
    // The tap opens the link, and the purchase is looked for only after the player has been away
    // and come back. Switching tabs in between replaces the cells, so the purchase has to remember
    // its row and not the cell. The mail's SHOP_INDEX tells which row was bought.
    TapBuy(Constants::kSHOP_INDEX_FACEBOOK);
    EXPECT_EQ(Phone().openedLinks, std::vector{Outside().settings.socialPage});

    Press("OnTouchPackageTab");
    Away(5);
    Settle();
    EXPECT_EQ(Data().GetLastMailData()->SHOP_INDEX, "311");
}

TEST_F(Shop, OnlyThePackageTabIsRebuiltWhenItIsAskedForAgain) {
    // Each pair holds a tab and the scroll position expected after asking for it twice. The item
    // tab stays where it was dragged, at 1, while the package tab is built anew and starts at 0.
    for (const auto& [tab, amount] : {std::pair{UIShop::kNOTIFY::ShowItem, 1}, {UIShop::kNOTIFY::ShowPackage, 0}}) {
        Open(tab);
        List().SetDragAmount(1);
        Open(tab);
        EXPECT_NEAR(List().DragAmount(), amount, 0.01);
    }
    // Pressing the tab's button is not the same as opening the shop on that tab: with the packages
    // already showing, it leaves the list at 1.
    List().SetDragAmount(1);
    Press("OnTouchPackageTab");
    EXPECT_NEAR(List().DragAmount(), 1, 0.01);
}

TEST_F(Shop, TheAdBadgeMakesWayForTheLimitAndHidesFromReviewers) {
    const auto badge = [](int index) -> Node& { return *Cell(index)->Find("m_LabelOfAd"); };
    Open(UIShop::kNOTIFY::ShowItem);
    EXPECT_FALSE(badge(Constants::kSHOP_INDEX_AD_REMOVE).IsActive());
    EXPECT_FALSE(Cell(Constants::kSHOP_INDEX_TWITTER)->Find("m_LabelOfMaxCount")->IsActive());

    // Gives this package the ad removal as its single reward, so that two cells carry the badge
    // and their heights can be compared.
    Row(kScraps).REWARD = {{.ITEM_CODE = static_cast<int>(kITEM::AdRemove), .QTY = 1}};
    Open(UIShop::kNOTIFY::ShowPackage);
    EXPECT_TRUE(badge(kHamper).IsActive() && badge(kScraps).IsActive());
    EXPECT_LT(badge(kHamper).Position().y, badge(kScraps).Position().y);

    // The value is read while the cells are built, so the tab is opened again. That works because
    // asking for the package tab rebuilds it even when it is already showing.
    Data().ServerData()->REVIEW_VERSION = 6;
    Open(UIShop::kNOTIFY::ShowPackage);
    EXPECT_FALSE(badge(kHamper).IsActive());
}

TEST_F(Shop, AnInactiveProductHasNoCellButStillItsDropRates) {
    Row(kScraps).ACTIVE = false;
    Open(UIShop::kNOTIFY::ShowPackage);
    EXPECT_EQ(Cell(kScraps), nullptr);

    Press("OnTouchViewChance");
    ASSERT_EQ(TopLayer(), "UIViewChance");
    EXPECT_TRUE(ShowsText("19.048%"));
    bool sawScraps = false;
    // Scrolls until the product's name and its rate are on screen in the same frame, and gives up
    // after 20 drags so that a missing row fails the test and does not hang it.
    for (int i = 0; i < 20 && !sawScraps; ++i) {
        Drag({0, -150}, {0, 150});
        sawScraps = ShowsText("Torn Letter Bundle") && ShowsText("11.111%");
    }
    EXPECT_TRUE(sawScraps);
}

TEST_F(Shop, TheOfferwallPaysWhatWasEarned) {
    const int gems = Held(kITEM_CASH);
    Outside().script.offerwall.balance = 35;
    Open(UIShop::kNOTIFY::ShowItem);
    Tap(*Root().Find("OnTouchOfferwall"));
    // The payment arrives by a server call after the tap, so the amount is waited for. 35 earned
    // must add exactly 35 gems.
    EXPECT_TRUE(WaitUntil([&] { return Held(kITEM_CASH) == gems + 35; }));
}

TEST_F(Shop, APackageOfferCountsDownAndClosesWhenItIsOverOrUnknown) {
    OfferPackage(1);
    EXPECT_EQ(TopLayer(), "UILobby");
    EXPECT_EQ(TakeLogged("no package 1"), 1);

    OfferPackage(kFirstPost);
    // The two waits bracket the end of the offer: at 0.9 seconds it still stands at zero, and by
    // 1.1 seconds it has closed itself.
    Wait(0.9f);
    EXPECT_TRUE(ShowsText("00:00:00 left"));
    Wait(0.2f);
    EXPECT_EQ(TopLayer(), "UILobby");

    Data().ServerData()->REVIEW_VERSION = 6;
    OfferPackage(kFirstPost);
    // The same package now counts down from a whole day. After 2.5 seconds two full seconds have
    // gone, so 24:00:00 has become 23:59:58.
    Wait(2.5f);
    EXPECT_TRUE(ShowsText("23:59:58 left"));
}

TEST_F(Shop, TheSaleShowsOnceAndOnlyStrictlyInsideItsWindow) {
    const auto opens = [] {
        GameManager::Instance().Push<UICurrencySalePopUp>(Constants::kTEMPLATE_UI_COMMON_CURRENCY_SALE_POPUP);
        return IsOpen("UICurrencySalePopUp");
    };
    EXPECT_FALSE(opens()) << "the lobby has shown it";

    *UICurrencySalePopUp::kIS_SHOW = false;
    // A reference into the table itself, so that each window assigned below is the one the pop-up
    // reads when it is next pushed.
    auto& window = const_cast<UnixTimeData&>(TableManager::Instance().GetCurrencySaleData()->UNIXTIME);
    // Times are in milliseconds: 24 × 60 × 60 × 1000 = 86,400,000 for a day.
    const std::int64_t now = NetworkManager::Instance().GetCurrentTime(), day = 86'400'000;
    // One window begins at this very moment and the other ends at it. Both count as closed, so
    // neither bound belongs to the sale.
    for (const UnixTimeData& closed : {UnixTimeData{now, now + day}, {now - day, now}}) {
        window = closed;
        EXPECT_FALSE(opens());
    }
    // The window spans 10 + 20 = 30 days, which is the distance between the two dates shown: 5
    // March plus 30 days is 4 April.
    window = {now - 10 * day, now + 20 * day};
    ASSERT_TRUE(opens());
    Wait(0.3f);
    EXPECT_TRUE(ShowsText("03.05 ~ 04.04"));
    Press("OnTouchConfirm");
    EXPECT_TRUE(WaitUntil([&] { return Outside().script.offerwall.shows == 1; }));
    EXPECT_EQ(TopLayer(), "UICurrencySalePopUp");
}

/// The shop over a network that loses replies.
class ShopThroughRelay : public Shop {
protected:
    ShopThroughRelay() : Shop({.relay = true}) {}

    /// The whole record, as the server has it.
    Json ServerRecord() {
        Json record;
        // The callback writes to a local by reference, so the reply has to be awaited before
        // returning. If it never comes, the expectation fails and the record returned is null.
        EXPECT_TRUE(Await([&](const Action& done) {
            auto& network = NetworkManager::Instance();
            network.Request("user", network.GetDefaultNode(1), [&record, done](Json& reply, bool) {
                record = std::move(reply);
                done();
            });
        }));
        return record;
    }

    /// The shop's calls since the last look: each was passed on to the server, and the first lost its reply.
    void ExpectSentTwice() {
        std::vector<FaultRelay::Call> calls = Relay().TakeCalls();
        std::erase_if(calls, [](const FaultRelay::Call& call) { return call.path != "/functions/shop"; });
        // Stops here unless there are exactly two calls, since both are indexed below. Calls to
        // other paths were dropped first and cannot upset the count.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].fault, FaultRelay::Fault::DropReply);
        EXPECT_EQ(calls[1].body, calls[0].body) << "the client sent it again by itself";
    }
};

TEST_F(ShopThroughRelay, ACallSentAgainAfterItsReplyWasLostIsDoneOnce) {
    const int gems = Held(kITEM_CASH);
    const std::size_t mails = Player().MAIL.size();
    Open(UIShop::kNOTIFY::ShowItem);
    (void)Relay().TakeCalls();

    Relay().Break("/functions/shop", FaultRelay::Fault::DropReply);
    TapBuy(kTwoTickets);
    AnswerYes();
    ASSERT_TRUE(Reach("UIMailPopup"));
    // Besides checking, this empties the relay's list, so the second use below sees the
    // offerwall's calls alone.
    ExpectSentTwice();
    EXPECT_EQ(Held(kITEM_CASH), gems - 40);
    EXPECT_EQ(Player().MAIL.size(), mails + 1);
    Back();
    ASSERT_TRUE(Reach("UIShop"));

    Relay().Break("/functions/shop", FaultRelay::Fault::DropReply);
    Outside().script.offerwall.balance = 20;
    Tap(*Root().Find("OnTouchOfferwall"));
    EXPECT_TRUE(WaitUntil([&] { return Held(kITEM_CASH) == gems - 40 + 20; }));
    Settle();
    ExpectSentTwice();

    const Json record = ServerRecord();
    // The server's own figures have to agree with the client's: 40 spent and 20 earned leave 20
    // gems less than at the start, and two deliveries of one Buy leave one new mail.
    EXPECT_EQ(record["ITEM"][std::to_string(kITEM_CASH)]["QTY"], gems - 20);
    EXPECT_EQ(record["MAIL"].size(), mails + 1);
    EXPECT_EQ(Held(kITEM_CASH), gems - 20);
}

/// The shop over a network that loses a Buy's reply for good: the server does the purchase, the reply is dropped and
/// the transport's own resends of the call are reset.
class ShopAfterALostReply : public ShopThroughRelay {
protected:
    using Paths = std::vector<std::pair<std::string, FaultRelay::Fault>>;

    static constexpr std::string_view kToldFailed = "The connection failed.";
    static constexpr std::string_view kActiveTime = "/functions/onUpdateActiveDT";

    // The calls made while reaching the lobby and opening the shop are thrown away last, so that
    // the first path a test reads is the Buy's.
    void SetUp() override {
        ShopThroughRelay::SetUp();
        Open(UIShop::kNOTIFY::ShowItem);
        (void)Relay().TakeCalls();
    }

    /// `downAfter` is the path of what else fails after the Buy.
    void LoseTheNextBuy(const std::string& downAfter = {}) {
        Relay().Break("/functions/shop", FaultRelay::Fault::LoseForGood);
        // This second fault is set after the Buy's own. With "/functions/" it covers every
        // function, the shop's included, yet the Buy still reaches the server first and loses only
        // its reply.
        if (!downAfter.empty())
            Relay().Break(downAfter, FaultRelay::Fault::ResetBefore, 100);
        TapBuy(kTwoTickets);
        AnswerYes();
        Settle();
        Wait(0.2f);
    }

    /// What a counter of the top bar reads, by its button.
    static std::string Shown(std::string_view counter) {
        return GameManager::Instance().GetObject<UITopBar>()->GetNode().Find(counter)->GetInChildren<Label>()->Text();
    }
    static std::string ShownCash() { return Shown("OnTouchCash"); }

    // Counts the messages and does not merely look for one, so that a second toast for the same
    // loss would be noticed.
    int CountTold() {
        return static_cast<int>(std::ranges::count_if(
            Texts(), [](const std::string& text) { return text.find(kToldFailed) != text.npos; }));
    }

    /// The calls since the last look, each with the fault that it met, but the reports of the time played, which go on
    /// by themselves. The Buy's resends come together as one.
    Paths TakePaths() {
        Paths paths;
        for (const FaultRelay::Call& call : Relay().TakeCalls()) {
            // Skipped before the comparison with the last entry, so that a report falling between
            // two resends does not split them into two entries.
            if (call.path == kActiveTime)
                continue;
            // Only neighbours that are equal in path and fault are merged. One dropped shop call,
            // three reset ones and a good user call come out as three entries.
            if (paths.empty() || paths.back() != std::pair(call.path, call.fault))
                paths.emplace_back(call.path, call.fault);
        }
        return paths;
    }
};

TEST_F(ShopAfterALostReply, ThePlayerIsToldAndSeesWhatTheServerDid) {
    using enum FaultRelay::Fault;
    const int gems = Held(kITEM_CASH);
    const std::size_t mails = Player().MAIL.size();
    ASSERT_EQ(ShownCash(), std::to_string(gems));

    LoseTheNextBuy();
    Relay().Heal();
    EXPECT_EQ(TopLayer(), "UIShop") << "a failed request does not call back";
    EXPECT_EQ(CountTold(), 1);
    // The purchase's reply never arrived, so the new amount and the mail come from the fetch of
    // the user record that follows the failure, as the paths below show.
    EXPECT_EQ(Held(kITEM_CASH), gems - 40);
    EXPECT_EQ(ShownCash(), std::to_string(gems - 40));
    EXPECT_EQ(Player().MAIL.size(), mails + 1);
    EXPECT_TRUE(Data().IsNewMail());
    EXPECT_EQ(TakePaths(),
              (Paths{{"/functions/shop", DropReply}, {"/functions/shop", ResetBefore}, {"/functions/user", None}}));
    EXPECT_EQ(TakeLogged("functions/shop failed"), 1);

    Wait(10);
    EXPECT_EQ(CountTold(), 0) << "the toast has gone";
    EXPECT_TRUE(TakePaths().empty()) << "nothing is sent again";

    // The next tap is a purchase of its own, charged once and announced.
    TapBuy(kTwoTickets);
    AnswerYes();
    ASSERT_TRUE(Reach("UIMailPopup"));
    EXPECT_EQ(Held(kITEM_CASH), gems - 80);
    EXPECT_EQ(Player().MAIL.size(), mails + 2);
    EXPECT_EQ(CountTold(), 0);
}

TEST_F(ShopAfterALostReply, WhileTheNetworkStaysDownTheFetchIsTriedAFewTimesAndNothingRepeats) {
    using enum FaultRelay::Fault;
    const int gems = Held(kITEM_CASH);
    LoseTheNextBuy("/functions/");
    EXPECT_EQ(CountTold(), 1);
    EXPECT_EQ(ShownCash(), std::to_string(gems)) << "nothing has come to catch up with";
    // A wait that is meant to run out: for 60 seconds no progress screen may open while the
    // fetches go on.
    EXPECT_FALSE(WaitUntil([] { return IsOpen("UINetworkProgress"); }, 60)) << "the fetches are out of sight";
    EXPECT_EQ(CountTold(), 0) << "one toast for the loss, none for the fetches";
    EXPECT_EQ(
        TakePaths(),
        (Paths{{"/functions/shop", DropReply}, {"/functions/shop", ResetBefore}, {"/functions/user", ResetBefore}}));
    EXPECT_EQ(TakeLogged("functions/shop failed"), 1);
    // The fetches are merged into one entry in the paths above, so their number is taken from the
    // log: five tries and then no more.
    EXPECT_EQ(TakeLogged("functions/user failed"), 5);
    Wait(120);
    EXPECT_TRUE(TakePaths().empty()) << "it has given up";
    (void)TakeLogged(kActiveTime);

    // The next call that goes through catches up, as ever.
    Relay().Heal();
    Outside().script.offerwall.balance = 20;
    Tap(*Root().Find("OnTouchOfferwall"));
    // The reply to this call also brings in the purchase that was missed, so 40 is taken off and
    // 20 added in one step.
    EXPECT_TRUE(WaitUntil([&] { return Held(kITEM_CASH) == gems - 40 + 20; }));
    Settle();
    EXPECT_EQ(ShownCash(), std::to_string(gems - 20));
    EXPECT_EQ(CountTold(), 0);
}

TEST_F(ShopAfterALostReply, OnceTheNetworkComesBackTheTopBarAgreesWithTheRecordWithoutACallOfThePlayers) {
    const int gems = Held(kITEM_CASH);
    LoseTheNextBuy("/functions/");
    // Long enough for two fetches to fail, as the log count at the end confirms, and short enough
    // that the client is still trying when the network returns.
    Wait(5);
    Relay().Heal();
    Back();
    ASSERT_TRUE(Reach("UILobby"));
    EXPECT_TRUE(WaitUntil([&] { return ShownCash() == std::to_string(gems - 40); }, 60));
    EXPECT_EQ(Held(kITEM_CASH), gems - 40);
    EXPECT_TRUE(Data().IsNewMail());
    EXPECT_EQ(TakePaths().back(), Paths::value_type("/functions/user", FaultRelay::Fault::None));
    Wait(60);
    EXPECT_TRUE(TakePaths().empty()) << "it stops at the first whole record";
    EXPECT_EQ(TakeLogged("functions/user failed"), 2);
    EXPECT_EQ(TakeLogged("functions/shop failed"), 1);
}

/// Reward pop-ups after a reply that was lost for good and caught up with.
class RewardsAfterALostReply : public ShopAfterALostReply {
protected:
    using PopUps = std::vector<std::string>;

    /// The next call to `path` loses its reply for good, and so do the first `lostFetches` of the catch-up. Half a
    /// minute later the network comes back.
    void LoseTheNext(const std::string& path, const std::function<void()>& tap, int lostFetches = 0) {
        Relay().Break(path, FaultRelay::Fault::LoseForGood);
        if (lostFetches > 0)
            Relay().Break("/functions/user", FaultRelay::Fault::ResetBefore, lostFetches);
        tap();
        Wait(0.5f);
        // The toast has to be counted now, because it is gone long before the wait for the fetches
        // is over.
        EXPECT_EQ(CountTold(), 1);
        Wait(kAllTheFetches);
        Relay().Heal();
        // The lost call logs one failure and each lost fetch another, so five lost fetches make
        // six.
        EXPECT_EQ(TakeLogged("failed"), 1 + lostFetches);
    }

    void ToTheLobby() {
        // Goes back one layer at a time and stops at the lobby. The limit of four keeps a screen
        // that will not close from looping for ever.
        for (int i = 0; i < 4 && TopLayer() != "UILobby"; ++i) {
            Back();
            Wait(0.3f);
        }
        ASSERT_TRUE(Reach("UILobby"));
    }

    /// Mail rows are listed newest first.
    void OpenMail(int row) {
        ToTheLobby();
        ASSERT_TRUE(Press("OnTouchMail") && Reach("UIMail"));
        Wait(0.3f);
        ASSERT_TRUE(Press("UIMailSlot", row) && Reach("UIMailPopup"));
        Wait(0.3f);
    }

    /// Collects the welcome mail, with the first of its choices, and reads the pop-ups that follow.
    PopUps CollectTheWelcome(int row) {
        OpenMail(row);
        TapText("Collect");
        Settle();
        EXPECT_TRUE(Reach("UIMailSelectPopup") && Press("UIMailRewardSlot", 0));
        Wait(0.3f);
        TapText("OK");
        Settle();
        return ReadPopUps();
    }

    // Reads and confirms the pop-ups one by one, in the order in which they appear. Two seconds
    // without a new one count as the end, so an empty result means that none was shown.
    PopUps ReadPopUps() {
        PopUps shown;
        while (WaitUntil([] { return IsOpen("UIItemPopup"); }, 2)) {
            Wait(0.5f);
            Node& popup = GameManager::Instance().GetObject<UIItemPopup>()->GetNode();
            shown.push_back(popup.Find("m_LabelOfItem")->Get<Label>()->Text());
            Press("Confirm");
        }
        return shown;
    }

    // The first confirm starts the delivery, and the time away lets it run out. The next
    // OnTouchConfirm is then the finish that claims its reward.
    void StartADelivery() {
        ToTheLobby();
        ASSERT_TRUE(Press("NavMission") && Press("OnTouchConfirm"));
        Away(200);
        Wait(1);
    }

    static std::map<int, int> Holdings() {
        std::map<int, int> held;
        for (const ItemQtyData& item : Player().ITEM)
            held[item.ITEM_CODE] = item.QTY;
        return held;
    }
    /// The pop-ups of what was gained since `before`.
    static PopUps Gained(const std::map<int, int>& before) {
        PopUps shown;
        for (const auto& [item, qty] : Holdings()) {
            // An item not held before counts from 0, and items that stayed the same or shrank are
            // left out. Going from 2 tickets to 4 gives "Tickets ×2". The map is sorted by item
            // code, so the result comes in that order too.
            if (const int gain = qty - (before.contains(item) ? before.at(item) : 0); gain > 0)
                shown.push_back(BundleText(1586, BundleText(item), gain));
        }
        return shown;
    }

    static void ExpectTheTopBarAgrees() {
        EXPECT_EQ(ShownCash(), std::to_string(Held(kITEM_CASH)));
        EXPECT_EQ(Shown("OnTouchTicket"), std::to_string(Held(kTickets)));
    }

    const PopUps kWelcome = {"Gems ×200", "Tickets ×2", "Knitted Gloves ×1"};
    /// A catch-up that gets no record gives up after these seconds.
    static constexpr float kAllTheFetches = 31;
};

TEST_F(RewardsAfterALostReply, TheNextMailShowsWhatItAloneWon) {
    const int tickets = Held(kTickets);
    TapBuy(kTwoTickets);
    AnswerYes();
    ASSERT_TRUE(Reach("UIMailPopup"));
    // Both mails are opened beforehand, the welcome mail first and the bought one last, which
    // leaves the latter on screen for Collect. The fault is thus set when neither mail is still to
    // be opened for the first time.
    OpenMail(1);
    OpenMail(0);
    LoseTheNext("/functions/mail", [&] { TapText("Collect"); });
    EXPECT_EQ(Held(kTickets), tickets + 2);
    ExpectTheTopBarAgrees();

    // The bought mail's 2 tickets were already caught up with, so the pop-ups must name 2 and not
    // 4, though the total has risen by 4.
    EXPECT_EQ(CollectTheWelcome(1), kWelcome);
    EXPECT_EQ(Held(kTickets), tickets + 4);
    ExpectTheTopBarAgrees();
}

/// How many of the catch-up's fetches are lost too: none, the first, or all, so that the next claim fetches the record.
class RewardsAfterALostDelivery : public RewardsAfterALostReply, public testing::WithParamInterface<int> {};

TEST_P(RewardsAfterALostDelivery, TheNextMailShowsWhatItAloneWon) {
    // The catch-up makes five tries. Losing none or one still leaves a try that succeeds, while
    // losing all five leaves the client without the delivery's reward until its next call.
    const bool isCaughtUp = GetParam() < 5;
    OpenMail(0); // read before, so that collecting it sends nothing ahead of the claim
    StartADelivery();
    const std::map<int, int> before = Holdings();
    LoseTheNext(
        "/functions/mission", [&] { Press("OnTouchConfirm"); }, GetParam());
    EXPECT_EQ(Gained(before), isCaughtUp ? PopUps{"Gems ×30"} : PopUps{}) << "it pays gems, as the mail does";
    ExpectTheTopBarAgrees();

    EXPECT_EQ(CollectTheWelcome(0), kWelcome);
    ExpectTheTopBarAgrees();
    // The delivery's 30 gems and the mail's 200 make 230 in every case. When the fetches were all
    // lost, both arrive with this claim, yet its pop-ups may speak only of the 200.
    EXPECT_EQ(Gained(before), (PopUps{"Gems ×230", "Tickets ×2", "Knitted Gloves ×1"}));
}

TEST_P(RewardsAfterALostDelivery, ALostFinishPaysOnceAndShowsItsRewardsIfSentAgain) {
    const bool isCaughtUp = GetParam() < 5;
    StartADelivery();
    const std::map<int, int> before = Holdings();
    LoseTheNext(
        "/functions/mission", [&] { Press("OnTouchConfirm"); }, GetParam());
    if (isCaughtUp) {
        // The pane has followed the record: the next delivery is offered, and there is no finish to send again.
        EXPECT_TRUE(CanTap("OnTouchChange"));
        EXPECT_EQ(Player().MISSION.EDDT, 0);
    } else {
        // The client still believes the delivery unfinished, so the player can send the finish
        // again. It shows the reward this time, but the gain measured below stays at 30 gems.
        ASSERT_TRUE(Press("OnTouchConfirm"));
        EXPECT_EQ(ReadPopUps(), PopUps{"Gems ×30"});
    }
    EXPECT_EQ(Gained(before), PopUps{"Gems ×30"}) << "paid once";
    ExpectTheTopBarAgrees();

    EXPECT_EQ(CollectTheWelcome(0), kWelcome);
    ExpectTheTopBarAgrees();
}

// Each value becomes part of the test's name, such as 5FetchesLost.
INSTANTIATE_TEST_SUITE_P(, RewardsAfterALostDelivery, testing::Values(0, 1, 5),
                         [](const auto& info) { return Format("{0}FetchesLost", info.param); });

} // namespace
