/*
 * Checks that an acknowledged purchase is already stored, that parallel calls cannot spend the
 * same gems twice and that a repeated call counts once. One test kills the server program while
 * four threads buy, then compares the gems and mails found after a new start with the purchases
 * acknowledged. The others use the fixture's server, with fifty buyers racing for one affordable
 * purchase and with request bodies sent again.
 */
#include "server_fixture.h"
#include "support/basics/child_process.h"

#include <csignal>
#include <latch>
#include <thread>

namespace {

/// The server program, which is killed outright when this ends.
struct ServerProcess {
    explicit ServerProcess(const TempFolder& folder)
        : process({ChildProcess::Built("quillmoor-server"), "--data-dir", folder / "data", "--content",
                   folder / "content"}) {}

    ChildProcess process;
    // Declared after process because members are set up in that order and this one reads the
    // program's first line; it is empty if none comes.
    std::string address = process.ReadLine().value_or("");
};

} // namespace

TEST(Durability, AKilledServerLosesNoAcknowledgedPurchaseAndLeavesNoneHalfDone) {
    constexpr int kBuyers = 4;
    // The 100 gems of a new player and the 10,000 reported below. Row 325 costs one gem, so the
    // gems missing from this sum count the purchases.
    constexpr int kGems = 10'100;
    // Writing to a connection whose server was killed would otherwise end the test program by
    // signal.
    std::signal(SIGPIPE, SIG_IGN);
    const TempFolder folder;
    WriteSmallGame(folder / "content");
    std::optional<ServerProcess> process(std::in_place, folder);
    WirePlayer player(process->address, "credential");
    player.Call("shop", 4, R"("REWARD":10000)");

    int bought = 0;
    for (int round = 0; round < 5; ++round) {
        std::atomic<int> acknowledged = bought;
        std::atomic<int> running = kBuyers;
        std::vector<std::jthread> buyers;
        for (int buyer = 0; buyer < kBuyers; ++buyer) {
            buyers.emplace_back([&] {
                while (player.Call("shop", 1, R"("INDEX":325)").contains("MAIL"))
                    ++acknowledged;
                --running;
            });
        }
        while (acknowledged < bought + 10 && running > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(700));
        ASSERT_EQ(running, kBuyers);
        // The server must die before the threads are joined, since a buyer stops at the first
        // reply without MAIL. They must be joined before player.server changes, as they all call
        // through that player.
        process.reset();
        buyers.clear();

        player.server = process.emplace(folder).address;
        bought = kGems - player.Held(200);
        // Each buyer has at most one call under way at the kill, which may be stored without its
        // reply arriving. With 12 acknowledged, 12 to 16 may be found.
        EXPECT_GE(bought, acknowledged);
        EXPECT_LE(bought, acknowledged + kBuyers);
        EXPECT_EQ(player.Fetch()["MAIL"].size(), bought + 1u) << "one for each gem spent, and the welcome";
    }
}

TEST_F(ServerTest, FiftyParallelPurchasesWithGemsForOneBuyOne) {
    constexpr int kBuyers = 50;
    std::latch ready(kBuyers);
    std::atomic<int> accepted = 0, tooPoor = 0;
    std::vector<std::jthread> buyers;
    for (int buyer = 0; buyer < kBuyers; ++buyer) {
        buyers.emplace_back([&] {
            ready.arrive_and_wait();
            Json reply = player.Call("shop", 1, Index(316));
            accepted += reply.contains("MAIL");
            // In a reply without ERROR these lookups add null entries, which equal no code; hence
            // reply is not const.
            tooPoor += reply["ERROR"]["CODE"] == static_cast<int>(Error::NotEnough);
        });
    }
    buyers.clear();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(tooPoor, kBuyers - 1);
    EXPECT_EQ(player.Held(200), 40);
    EXPECT_EQ(player.Fetch()["MAIL"].size(), 2u);
}

TEST_F(ServerTest, ACallThatComesAgainIsAnsweredAsTheFirstWasAndChangesNothing) {
    // As the game sends them: its clock tells two real taps apart.
    const auto call = [&](int apiType, const std::string& keys, int tap) {
        Json request = {{"UUID", player.uid},
                        {"LOCAL_DT", std::to_string(SmallGameServer::kStart + tap)},
                        {"API_TYPE", apiType},
                        {"SERVER_VERSION", 1}};
        request.update(Json::parse("{" + keys + "}"));
        return request.dump();
    };
    const auto send = [&](const std::string& body) {
        return HttpPost(server.Address(), "/functions/shop", body, player.token).body;
    };
    const std::string firstBuy = call(1, Index(316), 1), report = call(4, R"("REWARD":20)", 2);

    std::vector<std::string> replies(8);
    {
        std::latch ready(static_cast<std::ptrdiff_t>(replies.size()));
        std::vector<std::jthread> senders;
        for (std::string& reply : replies)
            senders.emplace_back([&] {
                ready.arrive_and_wait();
                reply = send(firstBuy);
            });
    }
    EXPECT_TRUE(Json::parse(replies[0]).contains("MAIL"));
    EXPECT_EQ(std::ranges::count(replies, replies[0]), replies.size()) << "also while the first is under way";
    const std::string paid = send(report);
    EXPECT_EQ(send(report), paid);
    // 100 - 60 + 20: one purchase and one report, though they were sent eight times and twice.
    EXPECT_EQ(player.Held(200), 60);

    // A new tap makes this a second purchase, which takes the gems to 0 so that the next is
    // refused.
    send(call(1, Index(316), 3));
    const std::string buyTooDear = call(1, Index(316), 4);
    const std::string refusal = send(buyTooDear);
    EXPECT_EQ(Json::parse(refusal)["ERROR"]["CODE"], static_cast<int>(Error::NotEnough));
    send(call(4, R"("REWARD":60)", 5));
    EXPECT_EQ(player.Held(200), 60) << "enough for the refused purchase now";

    server.Restart();
    const Json before = player.Fetch();
    // The refusal is repeated as well, although the 60 gems now held would pay for the purchase.
    for (const auto& [body, reply] : {std::pair{firstBuy, replies[0]}, {report, paid}, {buyTooDear, refusal}})
        EXPECT_EQ(send(body), reply) << body;
    EXPECT_EQ(player.Fetch(), before);
}
