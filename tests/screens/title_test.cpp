#include "base/files.h"
#include "base/json.h"
#include "base/record.h"
#include "base/text.h"
#include "data/network/network_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/util_manager.h"
#include "platform/media/audio_source.h"
#include "platform/media/video_player.h"
#include "platform/ui/sprite.h"
#include "screens/bundle/ui_bundle.h"
#include "screens/startup/initialization.h"
#include "sdk/sdk.h"
#include "support/backend/wire_player.h"
#include "support/basics/child_process.h"
#include "support/game/game_test.h"
#include "support/scripted_sdk.h"
#include "support/web/fault_relay.h"
#include "support/web/loopback_server.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ranges>
#include <sys/mount.h>
#include <system_error>
#include <unistd.h>

using namespace Quillmoor;

namespace {

namespace fs = std::filesystem;

using Title = GameTest;

/// The percentage that the download line shows among `texts`, if it shows.
std::optional<int> ShownPercent(const std::vector<std::string>& texts) {
    constexpr std::string_view kLine = "Downloading ";
    for (const std::string& text : texts) {
        if (text.starts_with(kLine))
            return std::stoi(text.substr(kLine.size()));
    }
    return std::nullopt;
}

void Restart() {
    UtilManager::Instance().FindObject<Initialization>(kTAG::Initialization)->ReStart();
}

TEST_F(Title, TheSplashGivesWayToTheDownloadAndTheFirstRunQuestionComesOnce) {
    ASSERT_TRUE(Reach("UITitleLogo"));
    Wait(2.9f);
    EXPECT_EQ(TopLayer(), "UITitleLogo");

    std::vector<std::string> progress;
    ASSERT_TRUE(WaitUntil([&] {
        for (const std::string& text : Texts()) {
            if (text.starts_with("Downloading"))
                progress.push_back(text);
        }
        return TopLayer() == "UIPopUp";
    }));
    EXPECT_TRUE(progress.at(0).starts_with("Downloading 0% (0.00MB/")) << progress.at(0);
    EXPECT_TRUE(progress.back().starts_with("Downloading 100%")) << progress.back();

    AnswerNo();
    EXPECT_FALSE(Data().SettingData().PUSH);
    Restart();
    EXPECT_TRUE(WaitUntil([&] { return CanTap("OnTouchStart"); }));
    EXPECT_EQ(Data().SettingData().LOADING_INDEX, 1);
}

TEST_F(Title, ACancelledSignInLeavesTheButtonsAndAGuestGetsIn) {
    Outside().script.games.playerAccepts = false;
    ASSERT_TRUE(Press("OnTouchGuest"));
    ASSERT_TRUE(Press("UICustomButton"));
    ASSERT_TRUE(ReachTitle());
    EXPECT_EQ(Data().SettingData().LOGIN_TYPE, SettingData::kLOGIN_TYPE::Guest);

    Back();
    AnswerYes();
    EXPECT_TRUE(Phone().IsQuitting());
}

TEST_F(Title, AFailedDependencyCheckStopsAtItsPopup) {
    Outside().script.backend.dependencies = TaskResult::Faulted;
    Scene::Current().Clear();
    ASSERT_TRUE(Initialization::OpenStartScene());
    ASSERT_TRUE(Reach("UIPopUp"));
    Back();
    EXPECT_EQ(OpenLayers(), std::vector<std::string>{"UIPopUp"});
}

TEST_F(Title, ASilentServerIsAskedOnceASecondUntilItAnswers) {
    ScriptedFunctions& silent = Outside().script.functions;
    silent.replies["onGetServerData"] = std::nullopt;
    const auto real = std::exchange(Outside().functions, {&silent, [](BackendFunctions*) {}});
    ASSERT_TRUE(Reach("UIBundle"));
    Wait(5.5f);
    EXPECT_EQ(silent.calls.size(), 7u);

    Outside().functions = real;
    EXPECT_TRUE(ReachTitle());
}

TEST_F(Title, TheBackdropPlaysClipAfterClipAndTheSavedVolumeReachesStorySounds) {
    Data().SettingData().SFX_VOLUMN = 0.25f;
    Data().SaveSettingData();
    ASSERT_TRUE(ReachTitle());
    EXPECT_EQ(UtilManager::Instance().FindObject<AudioSource>(kTAG::AudioSourceForStoryEffect)->Volume(), 0.25f);

    const VideoPlayer& video = *Scene::Current().Root().GetInChildren<VideoPlayer>();
    const auto first = video.Clip();
    EXPECT_TRUE(video.IsPlaying());
    EXPECT_TRUE(WaitUntil([&] { return video.Clip() != first && video.Alpha() == 1; }));
}

/// The downloads of the first launch, served by a site that can fail them.
class Downloads : public GameTest {
protected:
    Downloads() {
        Outside().settings.contentRoot = m_Site.Url();
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(BundleFolder())) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name != "BundleData.json" && name != "AOS")
                m_Bundles.push_back(Path(entry));
        }
    }

    /// The bundle of the scripts, which every launch downloads.
    [[nodiscard]] std::string Scripts() const {
        return *std::ranges::find_if(m_Bundles, [](const std::string& path) { return path.ends_with("/scripts"); });
    }

    [[nodiscard]] long TimesAsked(std::string_view end) {
        std::ranges::move(m_Site.TakePaths(), std::back_inserter(m_Asked));
        return std::ranges::count_if(m_Asked, [&](const std::string& path) { return path.ends_with(end); });
    }

    [[nodiscard]] std::string Path(const fs::path& file) const {
        return "/" + file.lexically_relative(m_Content).string();
    }

    const fs::path m_Content = ProgramRoot() / "content";
    LoopbackServer m_Site{m_Content};
    std::vector<std::string> m_Bundles;
    std::vector<std::string> m_Asked;
};

TEST_F(Downloads, TheBarCountsThePacketsInTheOrderTheyRun) {
    const std::string broken = Scripts();
    m_Site.SetFault(broken, LoopbackServer::Fault::ServerError);
    ASSERT_TRUE(WaitUntil([&] { return TimesAsked(broken) == 1; }));

    std::int64_t done = 0, all = 0;
    for (const std::string& bundle : m_Bundles)
        all += static_cast<std::int64_t>(fs::file_size(m_Content / bundle.substr(1)));
    for (const std::string& path : m_Asked | std::views::take_while([&](const auto& path) { return path != broken; })) {
        if (std::ranges::count(m_Bundles, path) > 0)
            done += static_cast<std::int64_t>(fs::file_size(m_Content / path.substr(1)));
    }
    ASSERT_GT(done, 0) << "Some bundle must come before the scripts";
    // The bar holds what the packets before the failing one have brought, in the order in which they ran.
    char expected[80];
    std::snprintf(expected, sizeof expected, "Downloading %d%% (%.2fMB/%.2fMB)", static_cast<int>(100 * done / all),
                  static_cast<double>(done) / 1048576, static_cast<double>(all) / 1048576);
    EXPECT_TRUE(ShowsText(expected)) << expected << " " << ::testing::PrintToString(Texts());
}

TEST_F(Downloads, AFailureStartsOverAndFetchesOnlyWhatIsStillMissing) {
    const std::string broken = Scripts();
    m_Site.SetFault(broken, LoopbackServer::Fault::ServerError);
    ASSERT_TRUE(WaitUntil([&] { return TimesAsked(broken) == 2; }));
    EXPECT_EQ(TimesAsked("/BundleData.json"), 2);
    // The second failure in a row waits a second before it asks again.
    Wait(0.5f);
    EXPECT_EQ(TimesAsked(broken), 2);
    ASSERT_TRUE(WaitUntil([&] { return TimesAsked(broken) == 3; }, 1));

    m_Site.SetFault(broken, LoopbackServer::Fault::None);
    ASSERT_TRUE(ReachTitle());
    for (const std::string& bundle : m_Bundles) {
        if (bundle != broken) {
            EXPECT_EQ(TimesAsked(bundle), 1) << bundle;
        }
    }
    EXPECT_EQ(TopLayer(), "UITitle");
}

/// A first launch whose bundle list the relay can replace.
class BundleLists : public GameTest {
protected:
    BundleLists() : GameTest({.relay = true}) {}

    /// The honest list with each size a little off that of its file, and the first, which downloads last, as 0.
    [[nodiscard]] std::string Misstated() const {
        const auto list = ParseJson(m_List);
        Json& sizes = AddMember(*list, "BUNDLE_SIZE");
        std::vector<std::pair<std::string, std::int64_t>> misstated;
        ForEachChild(sizes, [&](const std::string& name, const Json& size) {
            const std::int64_t share = misstated.empty() ? 0 : misstated.size() % 2 ? 97 : 103;
            misstated.emplace_back(name, FromJson<std::int64_t>(size) * share / 100);
        });
        for (const auto& [name, size] : misstated)
            WriteJson(AddMember(sizes, name), size);
        return ToJsonText(*list);
    }

    /// Whether the manifest and every bundle of the list have arrived whole.
    [[nodiscard]] bool AreAllCached() const {
        std::vector<std::string> names{"AOS"};
        ForEachChild(*FindMember(*ParseJson(m_List), "BUNDLE_SIZE"),
                     [&](const std::string& name, const Json&) { names.push_back(name); });
        return std::ranges::all_of(names, [&](const std::string& name) {
            std::error_code missing;
            const fs::directory_iterator files(DataFolder() / "bundles" / name, missing);
            return std::any_of(begin(files), end(files), [](const fs::directory_entry& file) {
                return file.path().extension() != AtomicFile::kUnfinishedExtension;
            });
        });
    }

    static constexpr std::string_view kList = "/content/AOS/1/BundleData.json";
    const std::string m_List = ReadFile(ProgramRoot() / "content/AOS/1/BundleData.json").value_or("");
};

TEST_F(BundleLists, OneThatLacksAKeyOrASizeIsAFailedFetchAndTheBarFillsOnlyWithTheLastBundle) {
    // The first try fails once the bar knows the whole size, which a later list without sizes would seem to fill.
    Relay().Break("/content/AOS/1/skeleton", FaultRelay::Fault::ServerError);
    ASSERT_TRUE(WaitUntil([&] { return ShowsText("Downloading "); }));
    const auto resized = [this](const std::string& name, const auto& size) {
        const auto list = ParseJson(m_List);
        WriteJson(AddMember(AddMember(*list, "BUNDLE_SIZE"), name), size);
        return ToJsonText(*list);
    };
    // Two with a flipped byte, which parse but have lost sizes.
    const std::string damaged[] = {
        ReplaceAll(m_List, "\"BUNDLE_SIZE\"", "\"BUNDLE_SIZD\""),
        ReplaceAll(m_List, "\"bgm\"", "\"bgl\""),
        resized("scripts", -1),
        resized("mission", std::string("287445")),
    };
    for (const std::string& list : damaged)
        Relay().Answer(std::string(kList), list);
    Relay().Answer(std::string(kList), Misstated());

    std::vector<int> percents;
    bool isFullTooEarly = false;
    ASSERT_TRUE(WaitUntil([&] {
        if (const std::optional<int> percent = ShownPercent(Texts())) {
            percents.push_back(*percent);
            isFullTooEarly = isFullTooEarly || (percent == 100 && !AreAllCached());
        }
        return !IsOpen("UIBundle");
    }));
    EXPECT_EQ(std::ranges::count_if(Relay().TakeCalls(),
                                    [](const auto& call) { return call.fault == FaultRelay::Fault::Replace; }),
              std::ssize(damaged) + 1);
    EXPECT_FALSE(isFullTooEarly) << "the bar read 100% before every bundle was cached";
    EXPECT_TRUE(std::ranges::is_sorted(percents)) << ::testing::PrintToString(percents);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(ReachTitle());
}

/// A first launch whose bundles are cut part way, each try of which reads a list that may size them otherwise.
class RestartedDownloads : public BundleLists {
protected:
    /// The honest list with each size scaled by `percent`.
    [[nodiscard]] std::string Scaled(int percent) const {
        const auto list = ParseJson(m_List);
        Json& sizes = AddMember(*list, "BUNDLE_SIZE");
        std::vector<std::string> names;
        ForEachChild(sizes, [&](const std::string& name, const Json&) { names.push_back(name); });
        for (const std::string& name : names) {
            Json& size = AddMember(sizes, name);
            WriteJson(size, FromJson<std::int64_t>(size) * percent / 100);
        }
        return ToJsonText(*list);
    }

    /// Where the values first fall, as "before -> after", or the empty text.
    template <class T>
    [[nodiscard]] static std::string FirstFall(const std::vector<T>& values) {
        const auto fall = std::ranges::is_sorted_until(values);
        return fall == values.end() ? ""
                                    : ::testing::PrintToString(fall[-1]) + " -> " + ::testing::PrintToString(*fall);
    }
};

TEST_F(RestartedDownloads, TheBarNeverFallsThoughTheNextListSizesTheBundlesOtherwise) {
    // Three large bundles are cut half way, each on a later try. The tries read the true sizes, twice them, half of
    // them and the true ones again.
    for (const std::string bundle : {"illust", "character", "atlas"})
        Relay().Break("/content/AOS/1/" + bundle, FaultRelay::Fault::CutBody);
    for (const int percent : {100, 200, 50, 100})
        Relay().Answer(std::string(kList), Scaled(percent));

    std::vector<float> fills;
    std::vector<int> percents;
    ASSERT_TRUE(WaitUntil([&] { return IsOpen("UIBundle"); }));
    ASSERT_TRUE(WaitUntil([&] {
        const UIBundle* screen = GameManager::Instance().GetObject<UIBundle>();
        if (!screen)
            return true;
        fills.push_back(screen->GetNode().Find("m_SpriteOfProceed")->Get<Sprite>()->FillAmount());
        if (const std::optional<int> percent = ShownPercent(Texts()))
            percents.push_back(*percent);
        return false;
    }));
    const std::vector<FaultRelay::Call> calls = Relay().TakeCalls();
    EXPECT_EQ(std::ranges::count(calls, FaultRelay::Fault::CutBody, &FaultRelay::Call::fault), 3);
    EXPECT_EQ(std::ranges::count(calls, FaultRelay::Fault::Replace, &FaultRelay::Call::fault), 4);
    EXPECT_EQ(FirstFall(fills), "");
    EXPECT_EQ(FirstFall(percents), "");
    EXPECT_EQ(fills.back(), 1);
    EXPECT_TRUE(ReachTitle());
}

/// A data folder on a file system of its own, small at first and given more room on demand. The server keeps its
/// database on another one inside it, which is never short of room. Mounting them takes root, or a mount namespace
/// in a user namespace of one's own, where one is root.
class SmallDisk {
protected:
    SmallDisk() {
        m_IsMounted = ::mount("tmpfs", m_Data.c_str(), "tmpfs", 0, "size=2m") == 0;
        if (m_IsMounted) {
            fs::create_directory(m_Data / "server");
            m_IsMounted = ::mount("tmpfs", (m_Data / "server").c_str(), "tmpfs", 0, "size=64m") == 0;
        }
        m_MountError = m_IsMounted ? 0 : errno;
    }
    ~SmallDisk() {
        ::umount2((m_Data / "server").c_str(), MNT_DETACH);
        ::umount2(m_Data.c_str(), MNT_DETACH);
    }

    bool MakeRoom() { return ::mount("tmpfs", m_Data.c_str(), "tmpfs", MS_REMOUNT, "size=256m") == 0; }

    TempFolder m_Folder;
    fs::path m_Data = m_Folder.Path();
    bool m_IsMounted = false;
    int m_MountError = 0;
};

class FullDisk : protected SmallDisk, public GameTest {
protected:
    FullDisk() : GameTest({.dataFolder = m_Data, .relay = true}) {}

    void SetUp() override {
        if (!m_IsMounted)
            RunInNamespacesOfItsOwn();
    }

    /// Whether this test has passed in a process of its own, so that this one has nothing left to do.
    [[nodiscard]] bool HasPassedElsewhere() const { return m_HasPassedElsewhere; }

    /// Runs frames until a message pop-up is up, noting each percentage that the bar shows.
    bool WatchBarUntilPopup() {
        return WaitUntil([&] {
            if (const std::optional<int> percent = ShownPercent(Texts()))
                m_Percents.push_back(*percent);
            return TopLayer() == "UIPopUp";
        });
    }

    std::vector<int> m_Percents;

private:
    /// Runs this test again, in a process that makes user and mount namespaces of its own, and passes or fails as it
    /// does. Skips where neither that process nor this one can mount a file system.
    void RunInNamespacesOfItsOwn() {
        const std::string cannotMount =
            std::string("A small file system cannot be mounted here: ") + std::strerror(m_MountError);
        if (m_MountError != EPERM || geteuid() == 0)
            GTEST_SKIP() << cannotMount;

        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::string output, errors;
        int exitCode = -1;
        try {
            ChildProcess child({"unshare", "--user", "--map-root-user", "--mount", fs::read_symlink("/proc/self/exe"),
                                std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name(),
                                "--gtest_color=no"});
            while (const auto line = child.ReadLine())
                output += *line + '\n';
            exitCode = child.Wait();
            errors = child.Errors();
        } catch (const std::system_error& error) {
            errors = error.what();
        }
        if (output.find("[ RUN      ]") == std::string::npos) {
            while (!errors.empty() && std::isspace(static_cast<unsigned char>(errors.back())))
                errors.pop_back();
            GTEST_SKIP()
                << cannotMount << ", and no user namespace could be made to mount it in (" << errors
                << "). Run it as root, or allow unprivileged user namespaces (the sysctl user.max_user_namespaces,"
                   " and kernel.unprivileged_userns_clone or kernel.apparmor_restrict_unprivileged_userns"
                   " where the kernel has them).";
        }
        if (output.find("[  SKIPPED ]") != std::string::npos)
            GTEST_SKIP() << "In namespaces of its own:\n" << output << errors;
        ASSERT_EQ(exitCode, 0) << "In namespaces of its own:\n" << output << errors;
        m_HasPassedElsewhere = true;
    }

    bool m_HasPassedElsewhere = false;
};

TEST_F(FullDisk, TheDownloadAsksForRoomAndGoesOnOnceThereIs) {
    if (HasPassedElsewhere())
        return;
    ASSERT_TRUE(WatchBarUntilPopup());
    EXPECT_TRUE(ShowsText("There is no room left on this device")) << ::testing::PrintToString(Texts());
    ASSERT_TRUE(std::ranges::any_of(m_Percents, [](int percent) { return percent > 0; }));

    // Confirmed while the disk is still full, it tries again and asks again, and the log says so once.
    ASSERT_TRUE(AnswerYes());
    ASSERT_TRUE(WatchBarUntilPopup());
    EXPECT_TRUE(ShowsText("There is no room left on this device"));
    EXPECT_EQ(TakeLogged("the disk is full"), 1);

    // With room made, a failure of the network is no full disk: it starts over by itself.
    ASSERT_TRUE(MakeRoom()) << std::strerror(errno);
    Relay().Break("/content/AOS/1/skeleton", FaultRelay::Fault::ServerError);
    ASSERT_TRUE(AnswerYes());
    ASSERT_TRUE(WatchBarUntilPopup());
    EXPECT_FALSE(ShowsText("There is no room left on this device"));
    EXPECT_TRUE(std::ranges::any_of(Relay().TakeCalls(),
                                    [](const auto& call) { return call.fault == FaultRelay::Fault::ServerError; }));
    EXPECT_TRUE(ReachTitle());
    EXPECT_TRUE(std::ranges::is_sorted(m_Percents)) << ::testing::PrintToString(m_Percents);
    EXPECT_EQ(m_Percents.back(), 100);
}

class RecordFetch : public GameTest {
protected:
    RecordFetch() : GameTest({.relay = true}) {}
};

TEST_F(RecordFetch, AReplyThatIsNoRecordIsAFailedFetchAndTheButtonsComeBack) {
    // The first launch signs in by itself; each later try is a tap on a sign-in button.
    for (const std::string_view noRecord : {R"({})", R"({"SERVER":{"DT":1}})", R"({"DT":5,"ITEM":{},"STORY":{}})"}) {
        Relay().Answer("/functions/user", std::string(noRecord));
        if (Data().UserData() == nullptr && !CanTap("OnTouchGoogle")) {
            ASSERT_TRUE(WaitUntil([&] { return CanTap("OnTouchGoogle") || Data().UserData() != nullptr; }));
        } else {
            ASSERT_TRUE(Press("OnTouchGoogle"));
        }
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(CanTap("OnTouchGoogle")) << noRecord;
        EXPECT_FALSE(CanTap("OnTouchStart")) << noRecord;
        EXPECT_EQ(Data().UserData(), nullptr) << noRecord;
    }
    EXPECT_EQ(std::ranges::count_if(Relay().TakeCalls(),
                                    [](const auto& call) { return call.fault == FaultRelay::Fault::Replace; }),
              3);

    ASSERT_TRUE(Press("OnTouchGoogle"));
    ASSERT_TRUE(ReachTitle());
    EXPECT_GT(Held(Constants::kITEM_TICKET), 0);
    EXPECT_NE(Player().LOBBY_CHAR, 0);
}

TEST_F(RecordFetch, AtTheStartALostReplyIsAnsweredByItsScreenAlone) {
    using enum FaultRelay::Fault;
    const std::string told = TextManager::Instance().GetLocalText(10028);
    ASSERT_FALSE(told.empty());
    Relay().Break("/functions/onGetServerData", CutBody);
    Relay().Break("/functions/onGetServerData", ResetBefore, 2);
    Relay().Break("/functions/user", DropReply);
    Relay().Break("/functions/user", ResetBefore, 2);
    ASSERT_TRUE(WaitUntil([&] { return CanTap("OnTouchGoogle"); }) && Settle());
    EXPECT_FALSE(ShowsText(told));

    std::vector<FaultRelay::Call> calls = Relay().TakeCalls();
    std::erase_if(calls, [](const FaultRelay::Call& call) { return call.path != "/functions/user"; });
    EXPECT_TRUE(std::ranges::none_of(calls, [](const auto& call) { return call.fault == None; }))
        << "no fetch but the sign-in's";
    Relay().Heal();
    ASSERT_TRUE(Press("OnTouchGoogle") && ReachTitle());
    EXPECT_FALSE(ShowsText(told));
}

class OutdatedClient : public GameTest {
protected:
    OutdatedClient() : GameTest({.sitePatch = R"({"PLATFORM":{"AOS":{"ESSENTIAL_VERSION":7}}})"}) {}
};

TEST_F(OutdatedClient, IsSentToTheStoreAndAskedAgainOnItsReturn) {
    ASSERT_TRUE(AnswerYes());
    EXPECT_EQ(Phone().openedLinks, std::vector{ServerAddress() + "/other/store.html"});
    Wait(2);
    EXPECT_EQ(TopLayer(), "UIBundle");
    Away(5);
    EXPECT_TRUE(Reach("UIPopUp"));
}

/// A player who has signed in before, whose calls pass a relay that can break them.
class Returning : public GameTest {
protected:
    Returning() : GameTest({.relay = true}) {}

    /// Whether a call to the server goes through, and the player is not told that the account is in use elsewhere.
    bool Plays() {
        const bool isAnswered = Await([](Action done) { NetworkManager::Instance().ReqReview(done); });
        return isAnswered && !ShowsText(BundleText(999999));
    }
};

TEST_F(Returning, AReloadThatArrivesLateLeavesThePlayerSignedIn) {
    ASSERT_TRUE(ReachLobby());
    // The client gives the reload up, and the first reload reaches the server only after the client has signed in
    // again: by its credential at once, or by the same reload once the player touches the button.
    for (const bool isSignInLost : {false, true}) {
        SCOPED_TRACE(isSignInLost ? "reloaded again" : "signed in by credential");
        // Twice each, since the client sends a call again by itself when the connection it reused dies.
        Relay().Break("/auth/reload", FaultRelay::Fault::Abandon, 2);
        if (isSignInLost)
            Relay().Break("/auth/sign-in", FaultRelay::Fault::ResetBefore, 2);
        Restart();
        if (isSignInLost) {
            ASSERT_TRUE(WaitUntil([&] { return CanTap("OnTouchGoogle"); }));
            Relay().Heal();
            ASSERT_TRUE(Press("OnTouchGoogle"));
        }
        ASSERT_TRUE(ReachTitle());
        Relay().Heal();
        ASSERT_TRUE(Relay().AwaitHeld(1));
        EXPECT_GE(Relay().Release(), 1);
        ASSERT_TRUE(Press("OnTouchStart") && DismissGreetings());
        EXPECT_TRUE(Plays());
    }
    EXPECT_EQ(Player().NAME, "Wren");
}

TEST_F(Returning, AnAccountCallSentAgainAfterItsReplyWasLostLeavesThePlayerSignedIn) {
    ASSERT_TRUE(ReachLobby());
    // The reload, and the sign-in by credential that follows a reload the server fails.
    for (const std::string path : {"/auth/reload", "/auth/sign-in"}) {
        SCOPED_TRACE(path);
        if (path == "/auth/sign-in")
            Relay().Break("/auth/reload", FaultRelay::Fault::ServerError);
        Relay().Break(path, FaultRelay::Fault::DropReply);
        (void)Relay().TakeCalls();
        Restart();
        ASSERT_TRUE(ReachTitle());
        std::vector<FaultRelay::Call> calls = Relay().TakeCalls();
        std::erase_if(calls, [&](const FaultRelay::Call& call) { return call.path != path; });
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].fault, FaultRelay::Fault::DropReply);
        EXPECT_EQ(calls[1].body, calls[0].body) << "the client sent it again by itself";
        ASSERT_TRUE(Press("OnTouchStart") && DismissGreetings());
        EXPECT_TRUE(Plays());
    }
}

TEST_F(Returning, IsToldOfASignInElsewhereHoweverManyFollowed) {
    ASSERT_TRUE(ReachLobby());
    for (int signIn = 0; signIn < 16; ++signIn)
        (void)WirePlayer(ServerAddress(), Outside().script.games.localUserIdToken, Credential::kGoogle);
    NetworkManager::Instance().ReqReview({});
    ASSERT_TRUE(Reach("UIPopUp"));
    EXPECT_TRUE(ShowsText(BundleText(999999)));
    AnswerYes();
    EXPECT_TRUE(Phone().IsQuitting());
}

} // namespace
