/*
 * Measures two things on a zip of about 500 MB: how long BundleCache takes to download it beside
 * curl fetching the same address, and what opening the file costs. Both benchmarks share one
 * LargeBundle, whose folder the loopback server serves. The download is timed by hand, since each
 * pass also runs curl and waits for Open, and neither belongs in the reported time.
 */
#include "base/files.h"
#include "base/format.h"
#include "measure.h"
#include "packer/zip_writer.h"
#include "platform/io/asset_bundle.h"
#include "platform/io/bundle_cache.h"
#include "support/basics/temp_folder.h"
#include "support/web/loopback_server.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

constexpr int kAssetCount = 500;
constexpr std::size_t kMegabyte = 1 << 20;

/// A bundle of 500 pictures of a megabyte each, on a loopback server.
struct LargeBundle {
    LargeBundle() {
        std::vector<Packer::ZipEntry> entries;
        // The fill byte wraps at 256, so picture 256 holds the same bytes as picture 0 and differs
        // in name only.
        for (int i = 0; i < kAssetCount; ++i)
            entries.push_back({Format("Assets/{0}.png", i), std::string(kMegabyte, static_cast<char>(i))});
        const std::string bytes = Packer::MakeZip(entries);
        key.hash = Hash128::Of(bytes);
        WriteFile(file, bytes);
    }

    // Built by the first benchmark that asks and then kept, so the zipping happens once in a
    // process and outside the timed loops.
    static const LargeBundle& Get() {
        static const LargeBundle bundle;
        return bundle;
    }

    // The order matters, for later members are initialised from earlier ones: `file` from the
    // folder and key, `server` from the folder, `url` from the server and key. The constructor's
    // body runs last and writes into a folder that is already served.
    TempFolder folder;
    BundleKey key{"large"};
    std::filesystem::path file = folder / key.name;
    LoopbackServer server{folder.Path()};
    std::string url = server.Url("/" + key.name);
};

/// The time is that until the last byte is written and hashed. The disk's sync, which curl does not do, is apart.
void DownloadAndVerifyBundle(benchmark::State& state) {
    const LargeBundle& bundle = LargeBundle::Get();
    const double residentBefore = ResidentMiB();
    HttpClient client;
    double ours = 0, curl = 0, sync = 0, growth = 0;

    for (auto _ : state) {
        // A new folder for each pass, so that the cache cannot find the bundle of the pass before.
        const TempFolder target;
        const std::filesystem::path plain = target / "plain";
        auto start = Clock::now();
        if (std::system(Format("curl -sf --noproxy '*' -o '{0}' {1}", plain.string(), bundle.url).c_str()) != 0)
            return state.SkipWithError("curl failed");
        curl += SecondsSince(start);
        std::filesystem::remove(plain);

        BundleCache cache(target.Path());
        start = Clock::now();
        const BundleRequest request = cache.Request(bundle.key, {.url = bundle.url});
        // Looks every 2 ms, which is also about how far the time can overshoot. IsDone ends the
        // wait for a request that stops short of full progress; Open then tells whether it worked,
        // and the time it still takes counts as sync.
        while (request.Progress() < 1 && !request.IsDone()) {
            growth = std::max(growth, ResidentMiB() - residentBefore);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const double seconds = SecondsSince(start);
        if (!request.Open())
            return state.SkipWithError("The download failed");
        sync += SecondsSince(start) - seconds;
        ours += seconds;
        state.SetIterationTime(seconds);
    }
    // Both are sums over the same passes, so they need no averaging: 6 s against 4 s gives 1.5.
    state.counters["times_curl"] = ours / curl;
    state.counters["sync_s"] = {sync, benchmark::Counter::kAvgIterations};
    state.counters["memory_growth_MiB"] = growth;
}
BENCHMARK(DownloadAndVerifyBundle)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void OpenBundle(benchmark::State& state) {
    const LargeBundle& bundle = LargeBundle::Get();
    // The kernel counts here what the whole process gets through read calls, also when the page
    // cache answers, so only the difference over the loop is of use.
    const double readBefore = ProcessFigure("io", "rchar:");
    for (auto _ : state)
        benchmark::DoNotOptimize(AssetBundle::Open(bundle.file));
    state.counters["bytes_read"] = {ProcessFigure("io", "rchar:") - readBefore, benchmark::Counter::kAvgIterations};
}
BENCHMARK(OpenBundle)->Unit(benchmark::kMicrosecond);

} // namespace
