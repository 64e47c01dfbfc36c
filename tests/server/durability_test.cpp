#include "base/files.h"
#include "server_fixture.h"

#include <csignal>
#include <latch>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace {

/// The server program, which is killed outright when this ends.
class ServerProcess {
public:
    explicit ServerProcess(const TempFolder& folder) {
        std::string program = ProgramRoot() / "bin/quillmoor-server";
        std::string data = "--data-dir=" + (folder / "data").string();
        std::string content = "--content=" + (folder / "content").string();
        char* arguments[] = {program.data(), data.data(), content.data(), nullptr};

        int output[2];
        EXPECT_EQ(pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        EXPECT_EQ(posix_spawn(&m_Id, program.c_str(), &actions, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        for (char next = 0; read(output[0], &next, 1) == 1 && next != '\n';)
            address += next;
        close(output[0]);
    }

    ~ServerProcess() {
        if (m_Id > 0 && kill(m_Id, SIGKILL) == 0)
            waitpid(m_Id, nullptr, 0);
    }

    std::string address;

private:
    pid_t m_Id = 0;
};

} // namespace

TEST(Durability, AKilledServerLosesNoAcknowledgedPurchaseAndLeavesNoneHalfDone) {
    constexpr int kBuyers = 4;
    constexpr int kGems = 10'100;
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
        process.reset();
        buyers.clear();

        player.server = process.emplace(folder).address;
        bought = kGems - player.Held(200);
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
            tooPoor += reply["ERROR"]["CODE"] == static_cast<int>(Error::NotEnough);
        });
    }
    buyers.clear();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(tooPoor, kBuyers - 1);
    EXPECT_EQ(player.Held(200), 40);
    EXPECT_EQ(player.Fetch()["MAIL"].size(), 2u);
}
