/*
 * Takes bundles through packing, serving over local HTTP, checking, downloading, caching and
 * loading, and breaks one link at a time. SetSource and Pack renew what is served, while Check and
 * Update drive the manager through BeginCheck and collect what its callback reports. Settle lets
 * the frames run in which requests finish. State persists in two places, the bundles the manager
 * has loaded and the files cached under the data folder, and tests clear or damage either to
 * choose their starting point.
 */
#include "framework/bundles/bundle_manager.h"

#include "base/files.h"
#include "base/json.h"
#include "framework/packets/packet_manager.h"
#include "packer/packer.h"
#include "packer/zip_writer.h"
#include "support/host/host_test.h"
#include "support/web/loopback_server.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using namespace Quillmoor;
using enum BundleManager::kRESULT_TYPE;
using Fault = LoopbackServer::Fault;
using Results = std::vector<BundleManager::kRESULT_TYPE>;
using testing::ElementsAre;

constexpr auto kNext = ProceedToTheNext;

/// Three bundles, "alpha", "beta" and "gamma", made by the real packer and served over HTTP.
class Bundles : public HostTest {
protected:
    Bundles() {
        WriteFile(site / "source/resources/AssetBundleSetting.json", R"({
            "m_BundleResourcePath": "Assets/",
            "m_ListOfSettingData": [{"IS_ENABLE": true, "TARGET": "Alpha"}, {"IS_ENABLE": true, "TARGET": "Beta"},
                                    {"IS_ENABLE": true, "TARGET": "Gamma"}]})");
        for (const char* folder : {"Alpha", "Beta", "Gamma"})
            SetSource(folder, "[1]");
        Pack();
    }

    static BundleManager& Manager() { return BundleManager::Instance(); }
    static std::string Remote(const std::string& file) { return "/content/AOS/1/" + file; }
    fs::path Served(const std::string& file) const { return site / ("out" + Remote(file)); }

    void SetSource(const std::string& folder, std::string_view json) {
        WriteFile(site / "source/content" / folder / "note.json", json);
    }

    void Pack() {
        const auto report = Packer::Pack({.source = site / "source", .output = site / "out", .cache = site / "cache"});
        for (const Packer::Fault& fault : report.errors)
            ADD_FAILURE() << fault.ToText();
    }

    // The hash is taken from the zip that is really served, so the manifest passes as intact and
    // its content or its name decides the outcome. The file stays AOS even when the list gives
    // another name.
    void ServeManifest(const std::string& manifest, const std::string& name = "AOS") {
        const std::string bundle = Packer::MakeZip({{"manifest.json", manifest}});
        WriteFile(Served("AOS"), bundle);
        WriteFile(Served("BundleData.json"),
                  Format(R"({"MANIFEST_NAME": "{0}", "HASH": "{1}", "TOTAL_SIZE": 0, "BUNDLE_SIZE": {}})", name,
                         Hash128::Of(bundle).ToText()));
    }

    // The vector is held by reference, so it must outlive every result still to come. That
    // includes those of later downloads and loads, whose own requests take only a progress
    // callback.
    void BeginCheck(Results& into, bool onlyNonCached = false) {
        Manager().ResetDownloadPacket();
        Manager().ResetLoadPacket();
        Manager().Initialization(1, true, server.Url("/content"));
        Manager().ReqBundleData("BundleData.json", onlyNonCached, [&into](auto result) { into.push_back(result); });
    }

    Results Settle() {
        Frames(40);
        return std::exchange(results, {});
    }

    Results Check(bool onlyNonCached = false) {
        BeginCheck(results, onlyNonCached);
        return Settle();
    }

    /// Checks, downloads and loads, as the bundle screen does, up to the first error.
    Results Update() {
        BeginCheck(results);
        Frames(40);
        Manager().ReqBundleDownload(nullptr);
        Frames(40);
        // Reading back() relies on the check having reported something within its forty frames.
        // The download was asked for whatever it said; an error holds back only the load.
        if (results.back() != Error)
            Manager().ReqBundleLoad(nullptr);
        return Settle();
    }

    // Bundles are named in lower case but keep the folder's case inside: Beta is read from beta as
    // Assets/Beta/note.json. A bundle that is cached but not loaded gives "none".
    static std::string Note(const std::string& folder) {
        std::string bundle = folder;
        bundle[0] = static_cast<char>(std::tolower(bundle[0]));
        const auto asset = Manager().LoadBundleObject<TextAsset>(bundle, "Assets/" + folder + "/note.json");
        return asset ? asset->text : "none";
    }

    std::vector<fs::path> CachedFiles(const std::string& bundle) const {
        std::error_code missing;
        return {fs::directory_iterator(DataFolder() / "bundles" / bundle, missing), {}};
    }

    // The server's root is taken from site, so site has to be declared first; it is also destroyed
    // after the server.
    TempFolder site;
    LoopbackServer server{site / "out"};
    Results results;
};

TEST_F(Bundles, AreCheckedDownloadedLoadedAndRead) {
    EXPECT_THAT(Check(), ElementsAre(NeedToAll));
    std::vector<int> sizes;
    for (const char* name : {"alpha", "beta", "gamma"})
        sizes.push_back(static_cast<int>(fs::file_size(Served(name))));
    EXPECT_EQ(Manager().GetDownloadSizes(), sizes);
    EXPECT_DOUBLE_EQ(Manager().GetDownloadSize() * (1 << 20), sizes[0] + sizes[1] + sizes[2]);
    EXPECT_EQ(BundleManager::GetCachingBundleInfo(1, "AOS"), server.Url(Remote("AOS")));

    std::vector<float> progress;
    Manager().ReqBundleDownload([&](float fraction) { progress.push_back(fraction); });
    EXPECT_THAT(Settle(), ElementsAre(kNext, kNext, kNext));
    EXPECT_THAT(progress, ElementsAre(1, 1, 1));
    EXPECT_EQ(Note("Beta"), "none");

    Manager().ReqBundleLoad(nullptr);
    EXPECT_THAT(Settle(), ElementsAre(kNext, kNext, kNext));
    EXPECT_EQ(Note("Beta"), "[1]");
    // Downloads run against the order of the names, gamma first, and the failure tests rely on
    // that.
    EXPECT_THAT(server.TakePaths(), ElementsAre(Remote("BundleData.json"), Remote("AOS"), Remote("gamma"),
                                                Remote("beta"), Remote("alpha")));
}

TEST_F(Bundles, LaterChecksFetchOnlyWhatChanged) {
    Update();
    server.TakePaths();
    EXPECT_THAT(Update(), ElementsAre(AlreadyAllExist));

    // Disposing drops the loaded bundles but not the cached files. The check that asks only for
    // what is not cached is then satisfied, while the full one answers None and leaves three loads
    // to do.
    Manager().DisposeObject();
    EXPECT_THAT(Check(true), ElementsAre(AlreadyAllExist));
    EXPECT_THAT(Update(), ElementsAre(None, kNext, kNext, kNext));
    EXPECT_THAT(server.TakePaths(), testing::Each(Remote("BundleData.json")));

    SetSource("Beta", "[2]");
    Pack();
    // One changed bundle means a new manifest hash, so the manifest and beta are fetched, and the
    // two further results are beta's download and its load.
    EXPECT_THAT(Update(), ElementsAre(NeedToPart, kNext, kNext));
    EXPECT_THAT(server.TakePaths(), ElementsAre(Remote("BundleData.json"), Remote("AOS"), Remote("beta")));
    EXPECT_EQ(Note("Beta"), "[2]");
    EXPECT_EQ(CachedFiles("AOS").size(), 1u);
}

TEST_F(Bundles, AFailedDownloadIsOneErrorCachesNothingAndTheNextCheckSucceeds) {
    for (const std::string file : {"AOS", "beta"}) {
        for (const Fault fault : {Fault::CutConnection, Fault::NotFound, Fault::ServerError, Fault::FlippedByte}) {
            SCOPED_TRACE(Format("{0} {1}", file, EnumName(fault)));
            // Dropping both the loaded bundles and the cache makes each of the eight rounds start
            // from nothing.
            Manager().DisposeObject();
            fs::remove_all(DataFolder() / "bundles");

            server.SetFault(Remote(file), fault);
            // Gamma arrives first and gives kNext, then beta fails and ends the run, which is why
            // alpha is not cached. A failing manifest stops everything at the check.
            EXPECT_EQ(Update(), file == "AOS" ? Results{Error} : (Results{NeedToAll, kNext, Error}));
            EXPECT_THAT(CachedFiles(file), testing::IsEmpty());
            EXPECT_THAT(CachedFiles("alpha"), testing::IsEmpty());

            server.SetFault(Remote(file), Fault::None);
            EXPECT_THAT(Update(), testing::Not(testing::Contains(Error)));
            EXPECT_EQ(Note("Alpha") + Note("Beta") + Note("Gamma"), "[1][1][1]");
        }
    }
}

TEST_F(Bundles, ADamagedCachedBundleFailsOnceAndIsFetchedAgain) {
    Update();
    Manager().DisposeObject();
    // The cut file still passes the check, which therefore answers None; only loading finds the
    // damage. The other bundles load regardless, and the next update adds just gamma's download
    // and load.
    fs::resize_file(CachedFiles("gamma").at(0), 30);
    EXPECT_THAT(Update(), ElementsAre(None, Error));
    EXPECT_EQ(Note("Alpha"), "[1]");
    EXPECT_THAT(Update(), ElementsAre(NeedToPart, kNext, kNext));

    // A damaged manifest fails already at the check. The bundles are still loaded, so once it has
    // been fetched anew nothing is left to do.
    fs::resize_file(CachedFiles("AOS").at(0), 30);
    EXPECT_THAT(Update(), ElementsAre(Error));
    EXPECT_THAT(Update(), ElementsAre(AlreadyAllExist));
}

TEST_F(Bundles, AnUnreadableListOrManifestOrAnUnsafeNameIsAnError) {
    const std::string hash(32, 'a');
    for (const char* list : {"", "<html>", "[]", "{}", R"({"MANIFEST_NAME": "AOS", "HASH": "12"})"}) {
        WriteFile(Served("BundleData.json"), list);
        EXPECT_THAT(Check(), ElementsAre(Error)) << list;
    }
    for (const std::string& manifest : {std::string("cut {"), std::string(R"({"bundles": 3})"),
                                        std::string(R"({"bundles": [{"name": "alpha", "hash": "x"}]})"),
                                        R"({"bundles": [{"name": "..", "hash": ")" + hash + "\"}]}",
                                        R"({"bundles": [{"name": "../files", "hash": ")" + hash + "\"}]}"}) {
        ServeManifest(manifest);
        EXPECT_THAT(Check(), ElementsAre(Error)) << manifest;
        EXPECT_EQ(Manager().GetDownloadPacketCount(), 0);
    }

    ServeManifest(R"({"bundles": []})", "../../preferences.json");
    EXPECT_THAT(Check(), ElementsAre(Error));
    EXPECT_FALSE(fs::exists(DataFolder() / "preferences.json"));
    ServeManifest(R"({"bundles": []})");
    EXPECT_THAT(Check(), ElementsAre(AlreadyAllExist));
}

TEST_F(Bundles, AListThatLacksAKeyOrGivesNoTrueSizeIsAnError) {
    const std::string honest = *ReadFile(Served("BundleData.json"));
    // The auto parameter keeps each size in its own JSON type. The text 12, the boolean and 1.5
    // are refused, and so is 1 << 31, which is one more than an int can hold.
    const auto sizingBeta = [](auto size) {
        return [size](Json& list) { WriteJson(AddMember(AddMember(list, "BUNDLE_SIZE"), "beta"), size); };
    };
    const std::function<void(Json&)> damages[] = {
        [](Json& list) { TakeMember(list, "BUNDLE_SIZE"); },
        [](Json& list) { MakeJsonArray(AddMember(list, "BUNDLE_SIZE")); },
        [](Json& list) { TakeMember(AddMember(list, "BUNDLE_SIZE"), "beta"); },
        [](Json& list) { TakeMember(list, "TOTAL_SIZE"); },
        [](Json& list) { WriteJson(AddMember(list, "TOTAL_SIZE"), -1); },
        sizingBeta(-1),
        sizingBeta(1.5),
        sizingBeta(std::string("12")),
        sizingBeta(true),
        sizingBeta(std::int64_t{1} << 31),
        sizingBeta(1e300),
    };
    for (const auto& damage : damages) {
        const auto list = ParseJson(honest);
        damage(*list);
        WriteFile(Served("BundleData.json"), ToJsonText(*list));
        EXPECT_THAT(Check(), ElementsAre(Error)) << ToJsonText(*list);
        EXPECT_EQ(Manager().GetDownloadPacketCount(), 0);
    }
    WriteFile(Served("BundleData.json"), honest);
    EXPECT_THAT(Check(), ElementsAre(NeedToAll));
}

TEST_F(Bundles, ACheckBegunFromAnErrorHearsNothingOfTheEarlierLoads) {
    Update();
    Manager().DisposeObject();
    fs::resize_file(CachedFiles("gamma").at(0), 30);

    Manager().Initialization(1, true, server.Url("/content/"));
    // The first check answers None and starts the loads; gamma's error then begins a new check
    // from inside the callback. Whatever alpha and beta still report must not reach results, where
    // NeedToPart has to stand alone.
    Manager().ReqBundleData("BundleData.json", false, [this](auto result) {
        result == Error ? BeginCheck(results) : Manager().ReqBundleLoad(nullptr);
    });
    EXPECT_THAT(Settle(), ElementsAre(NeedToPart));
    EXPECT_EQ(Note("Beta"), "[1]");
}

TEST_F(Bundles, AnEarlierChecksFailingDownloadCannotTakeALaterCheckWithIt) {
    server.SetFault(Remote("gamma"), Fault::NotFound);
    Check();
    Manager().ReqBundleDownload(nullptr);
    // One frame lets the failing download get under way before the second check replaces the
    // first.
    Frame();

    Results later;
    BeginCheck(later);
    EXPECT_THAT(Settle(), testing::IsEmpty());
    EXPECT_THAT(later, ElementsAre(NeedToAll));
}

TEST_F(Bundles, CanLieAmongTheBuiltInResources) {
    for (const auto& file : fs::directory_iterator(Served("")))
        AddResource(file.path().filename(), *ReadFile(file));
    // With false and no address the files come from the built-in resources, and the server sees no
    // request.
    Manager().Initialization(1, false, "");
    Manager().ReqBundleData("BundleData.json", false, [this](auto) {
        Manager().ReqBundleDownload(nullptr);
        Manager().ReqBundleLoad(nullptr);
    });
    Settle();
    EXPECT_EQ(Note("Gamma"), "[1]");
    EXPECT_THAT(server.TakePaths(), testing::IsEmpty());
}

TEST_F(Bundles, ADownloadPacketChecksItsCrcAndReleasesItsBundle) {
    const std::string bytes = *ReadFile(Served("alpha"));
    std::vector<std::string> outcomes;
    // The hash is right both times, so the CRC alone decides: 1 does not match, while 0 turns the
    // comparison off. The bundle handed to the callback is no longer loaded.
    for (const std::uint32_t crc : {1u, 0u}) {
        const auto packet = std::make_shared<BundleDownloadPacket>(
            "alpha", [&](bool isError, auto&, auto&, Hash128, const BundlePacket::Bundle& bundle) {
                outcomes.emplace_back(isError ? "error" : bundle->IsLoaded() ? "open" : "released");
            });
        packet->SetPath(server.Url(Remote("alpha")));
        packet->SetHash(Hash128::Of(bytes));
        packet->SetCRC(crc);
        PacketManager::Instance().AddPacket(packet);
        Settle();
    }
    EXPECT_THAT(outcomes, ElementsAre("error", "released"));
}

TEST_F(Bundles, WhatAKilledDownloadLeftIsSweptAway) {
    const BundleKey key{"alpha", {1, 2}};
    WriteFile(DataFolder() / "bundles/alpha" / (key.hash.ToText() + ".abcdef.part"), "half");
    // A .part file does not count as cached, and opening the cache and asking for its key is
    // enough to remove it.
    EXPECT_FALSE(BundleCache(DataFolder() / "bundles").IsCached(key));
    EXPECT_THAT(CachedFiles("alpha"), testing::IsEmpty());
}

} // namespace
