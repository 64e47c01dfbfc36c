/*
 * Measures the game server through its own address: one purchase with few or many accounts
 * present, and a bare start and stop. MemoryServer lays out the small game's files and starts
 * servers on them. It must outlive those servers, since its destructor deletes the folder.
 */
#include "support/backend/small_game.h"
#include "support/backend/wire_player.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

/// The small game's server with its data in memory, which leaves the disk's sync out of the figures.
class MemoryServer {
public:
    MemoryServer() { WriteSmallGame(m_Folder / "content"); }
    ~MemoryServer() { std::filesystem::remove_all(m_Folder); }

    [[nodiscard]] std::unique_ptr<GameServer::Server> Start() const {
        return GameServer::Server::Start({m_Folder / "data", m_Folder / "content"});
    }

private:
    // The process id keeps two runs apart. Within one process the name is always the same, so two
    // of these must not live at once: the first to go would delete the other's files.
    std::filesystem::path m_Folder = "/dev/shm/quillmoor-bench-" + std::to_string(getpid());
};

void PurchaseRoundTrip(benchmark::State& state) {
    const MemoryServer files;
    const auto server = files.Start();
    // Starts at 1 because the buyer is the last account: for 10, nine others are made.
    for (int account = 1; account < state.range(0); ++account)
        WirePlayer(server->Address(), std::to_string(account)).Call("user", 1);
    const WirePlayer player(server->Address(), "buyer");
    player.Call("shop", 4, R"("REWARD":100000)");

    for (auto _ : state) {
        const Json reply = player.Call("shop", 1, R"("INDEX":325)");
        if (!reply.contains("MAIL")) {
            state.SkipWithError("The purchase was refused");
            break;
        }
        state.PauseTiming();
        // The last mail of the reply is dealt with while the clock stands, so that only the
        // purchase is timed.
        const std::string delivery = R"("MAIL_ID":)" + reply["MAIL"].back()["MAIL_ID"].dump();
        player.Call("mail", 2, delivery);
        player.Call("mail", 3, delivery);
        state.ResumeTiming();
    }
}
BENCHMARK(PurchaseRoundTrip)
    ->ArgName("accounts")
    ->Arg(10)
    ->Arg(10'000)
    ->Iterations(500)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The server is a temporary and ends within its pass, so stopping is timed too. The folder is not
// cleared between passes.
void ServerStartAndStop(benchmark::State& state) {
    const MemoryServer files;
    for (auto _ : state)
        benchmark::DoNotOptimize(files.Start());
}
BENCHMARK(ServerStartAndStop)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
