/*
 * Implements the interfaces to outside services with plain structs, and `ScriptedSdk` gathers them
 * into one `Sdk`. A test sets the fields that decide an outcome, runs the code under test, and
 * reads the counters and lists that the calls filled. The backend app, sign-in, functions and
 * vendor scripts complete inside the call itself, while the games, social, ad and offerwall
 * scripts post their answers to the current main queue. Those posted answers point back into their
 * script, so the scripts must outlive the queued work.
 */
#pragma once

#include "base/main_queue.h"
#include "sdk/ad_sdk.h"
#include "sdk/attribution_sdk.h"
#include "sdk/backend.h"
#include "sdk/games_services.h"
#include "sdk/local/local_services.h"
#include "sdk/local/logged_services.h"
#include "sdk/offerwall_sdk.h"
#include "sdk/social_sdk.h"

#include <map>
#include <set>
#include <stdexcept>

// Outside services whose answers a test sets and whose calls it reads. Left alone, each one succeeds within a few
// frames and draws nothing.

struct LoggedEvent {
    std::string name;
    EventParameters parameters;

    // Lets a test compare whole events, name and parameters together.
    bool operator==(const LoggedEvent&) const = default;
};

struct ScriptedBackendApp final : BackendApp {
    TaskResult dependencies = TaskResult::Completed;
    int checks = 0;
    std::multiset<std::string> topics;
    std::vector<LoggedEvent> events;

    void CheckAndFixDependencies(TaskCompletion completion) override {
        ++checks;
        // Answered before the call returns, so the caller must be ready for its completion to run
        // inside its own call.
        completion(dependencies);
    }
    void Subscribe(const std::string& topic) override { topics.insert(topic); }
    // Erasing by value removes every equal entry: a topic subscribed twice is gone after one call.
    void Unsubscribe(const std::string& topic) override { topics.erase(topic); }
    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        events.push_back({name, parameters});
    }
};

struct ScriptedAuth final : BackendAuth {
    std::optional<BackendUser> user;
    TaskResult reloadResult = TaskResult::Completed;
    /// Of signing in and of linking.
    TaskResult result = TaskResult::Completed;
    Credential lastCredential;

    std::optional<BackendUser> CurrentUser() const override { return user; }
    void Reload(TaskCompletion completion) override { completion(reloadResult); }
    // Shares the path of a sign-in with an empty credential, which therefore also overwrites
    // `lastCredential`. With no provider named, no provider id is added.
    void SignInAnonymously(TaskCompletion completion) override { SignInWithCredential({}, completion); }
    void SignInWithCredential(const Credential& credential, TaskCompletion completion) override {
        // The user must exist before the linking below, which faults without one. A successful
        // sign-in starts from a fresh user and so drops provider ids linked before; a failed one
        // leaves the current user as it was.
        if (result == TaskResult::Completed)
            user = BackendUser{"test-user"};
        LinkWithCredential(credential, completion);
    }
    void LinkWithCredential(const Credential& credential, TaskCompletion completion) override {
        lastCredential = credential;
        // Without a user the outcome is `Faulted`, whatever `result` says.
        const TaskResult outcome = user ? result : TaskResult::Faulted;
        // Linking the same provider twice lists its id twice, as nothing here looks for
        // duplicates.
        if (outcome == TaskResult::Completed && !credential.provider.empty())
            user->providerIds.push_back(credential.provider);
        completion(outcome);
    }
    void SignOut() override { user.reset(); }
};

struct ScriptedFunctions final : BackendFunctions {
    // Keeps the completion beside the call, so that a test can inspect the text first and answer
    // when it chooses.
    struct Request {
        std::string function;
        std::string text;
        Completion complete;
    };

    /// By function; an empty one fails the call. Any other function waits until the test calls `complete`.
    std::map<std::string, std::optional<std::string>> replies;
    std::vector<Request> calls;

    void Call(const std::string& function, std::string text, Completion completion) override {
        // Recorded before it is answered, so any calls that the completion makes in turn come
        // later in `calls`.
        calls.push_back({function, std::move(text), completion});
        if (const auto reply = replies.find(function); reply != replies.end())
            completion(reply->second);
    }
};

struct ScriptedGames final : GamesServices {
    bool playerAccepts = true;
    std::string localUserIdToken = "google-token";
    std::string idToken;
    std::vector<Achievement> achievements;

    GamesConfiguration configuration;
    bool isAuthenticated = false;
    int authentications = 0;
    std::vector<std::string> reported;

    void Activate(const GamesConfiguration& given) override { configuration = given; }
    void Authenticate(Answer answer) override {
        ++authentications;
        // `playerAccepts` is read when the queue runs this, not when it is posted, so a test can
        // still change it in between. `isAuthenticated` is updated before the caller hears of it.
        MainQueue::Current().Post([this, answer] { answer(isAuthenticated = playerAccepts); });
    }
    bool IsAuthenticated() const override { return isAuthenticated; }
    std::string LocalUserIdToken() const override { return localUserIdToken; }
    std::string IdToken() const override { return idToken; }
    void SignOut() override { isAuthenticated = false; }

    void LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) override {
        // Hands over the list as it stands when the queue runs this, with changes made since the
        // request.
        MainQueue::Current().Post([this, answer] { answer(achievements); });
    }
    // The progress, like the score below, is dropped: `reported` keeps only the id or the board.
    void ReportProgress(const std::string& id, double, Answer answer) override { Report(id, answer); }
    void ReportScore(std::int64_t, const std::string& board, Answer answer) override { Report(board, answer); }
    // Shares the list with the reports, so a test sees in what order the two happened.
    void ShowAchievementsUI() override { reported.emplace_back("achievements shown"); }
    void ShowLeaderboardUI() override { reported.emplace_back("leaderboard shown"); }

private:
    // Notes the report at once and posts success for it, even when nobody is signed in.
    void Report(const std::string& what, const Answer& answer) {
        reported.push_back(what);
        MainQueue::Current().Post([answer] { answer(true); });
    }
};

struct ScriptedSocial final : SocialSdk {
    /// Empty: the player breaks the login off.
    std::string tokenAfterLogIn = "facebook-token";
    std::string logInError;

    bool isInitialized = false;
    std::string accessToken;
    int logIns = 0;
    std::vector<LoggedEvent> events;

    void Initialize(Action completion) override {
        MainQueue::Current().Post([this, completion] {
            // Set before the completion runs, so code in it already finds the service initialised.
            isInitialized = true;
            completion();
        });
    }
    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>&,
                                  std::function<void(const std::string&)> answer) override {
        ++logIns;
        // The token changes at once, while the answer waits in the queue. An empty
        // `tokenAfterLogIn` also wipes the token of an earlier login. `logInError` is read only
        // when the answer is delivered.
        accessToken = tokenAfterLogIn;
        MainQueue::Current().Post([this, answer] { answer(logInError); });
    }
    std::string AccessToken() const override { return accessToken; }
    void LogOut() override { accessToken.clear(); }
    void LogAppEvent(const std::string& name, float, const EventParameters& parameters) override {
        events.push_back({name, parameters});
    }
};

struct ScriptedAds final : AdSdk {
    /// What becomes of a full-screen ad. With `StaysOpen` the test ends it through `Send`.
    enum class Outcome { Watched, ClosedEarly, FailsToLoad, FailsToDisplay, StaysOpen };
    Outcome outcome = Outcome::Watched;

    bool isInitialized = false;
    std::optional<bool> hasUserConsent;
    std::optional<bool> doNotSell;
    bool isBannerVisible = false;
    std::map<AdKind, int> loads;
    std::map<AdKind, int> shows;

    // The path by which this script reports events of an ad, also open to tests. Events are posted
    // one by one, so a handler does not run inside the `Load` or `Show` that caused it.
    void Send(AdKind kind, AdEvent event) {
        MainQueue::Current().Post([=, this] {
            // Marked ready before the event is raised, so a handler of `Loaded` can ask `IsReady`
            // or show the ad straight away.
            if (event == AdEvent::Loaded)
                m_Ready.insert(kind);
            OnAdEvent.Raise(kind, event);
        });
    }

    void Initialize(const std::string&) override {
        MainQueue::Current().Post([this] {
            isInitialized = true;
            OnInitialized.Raise();
        });
    }
    bool IsInitialized() const override { return isInitialized; }
    void SetHasUserConsent(bool value) override { hasUserConsent = value; }
    void SetDoNotSell(bool value) override { doNotSell = value; }
    void ShowMediationDebugger() override {}

    void CreateBanner(const std::string&, Color) override { Send(AdKind::Banner, AdEvent::Loaded); }
    void ShowBanner(const std::string&) override { isBannerVisible = true; }
    void HideBanner(const std::string&) override { isBannerVisible = false; }

    void Load(AdKind kind, const std::string&) override {
        ++loads[kind];
        // `outcome` decides here, at the time of the call; changing it afterwards does not change
        // the event already posted.
        Send(kind, outcome == Outcome::FailsToLoad ? AdEvent::LoadFailed : AdEvent::Loaded);
    }
    bool IsReady(AdKind kind, const std::string&) const override {
        // Switching to `FailsToLoad` also hides ads that were loaded before, and switching back
        // shows them again.
        return outcome != Outcome::FailsToLoad && m_Ready.contains(kind);
    }
    void Show(AdKind kind, const std::string&) override {
        ++shows[kind];
        // A showing uses up the loaded ad, so `IsReady` is false until another `Loaded` arrives.
        // Readiness itself is not checked here.
        m_Ready.erase(kind);
        if (outcome == Outcome::FailsToDisplay)
            return Send(kind, AdEvent::DisplayFailed);
        Send(kind, AdEvent::Displayed);
        // The reward is posted ahead of `Hidden`. A rewarded ad gives `Displayed`,
        // `RewardReceived`, `Hidden` when watched and `Displayed`, `Hidden` when closed early;
        // `StaysOpen` stops after `Displayed`.
        if (outcome == Outcome::Watched && kind == AdKind::Rewarded)
            Send(kind, AdEvent::RewardReceived);
        if (outcome != Outcome::StaysOpen)
            Send(kind, AdEvent::Hidden);
    }

private:
    std::set<AdKind> m_Ready;
};

/// The player closes it as soon as it is shown.
struct ScriptedOfferwall final : OfferwallSdk {
    int balance = 0;
    bool requestFails = false;
    bool spendFails = false;

    bool isConnected = false;
    int shows = 0;
    int balanceQueries = 0;

    void Connect() override { isConnected = true; }
    bool IsConnected() const override { return isConnected; }
    std::unique_ptr<OfferwallPlacement> CreatePlacement(const std::string&) override {
        // The placement refers back to this wall, so it must not be used after the wall is gone.
        // Its name is ignored, and placements share the wall's counters and events.
        return std::make_unique<Placement>(*this);
    }
    void GetCurrencyBalance() override {
        ++balanceQueries;
        // The balance is copied at the time of the query. With 50 in hand, a query followed by a
        // spend of 20 still answers 50.
        MainQueue::Current().Post([this, answer = balance] { OnBalance.Raise(answer); });
    }
    void SpendCurrency(int amount) override {
        MainQueue::Current().Post([this, amount] {
            // Checked when the queue runs this, so spends are judged one after another. From a
            // balance of 100, two spends of 60 give one success, leaving 40, and then one failure.
            // Spending exactly the balance succeeds.
            if (spendFails || amount > balance)
                return OnSpendFailure.Raise();
            balance -= amount;
            OnSpent.Raise();
        });
    }

private:
    struct Placement final : OfferwallPlacement {
        explicit Placement(ScriptedOfferwall& owner) : wall(owner) {}

        void RequestContent() override {
            // `requestFails` is read at the time of the request, not at delivery.
            wall.Send(wall.requestFails ? PlacementEvent::RequestFailure : PlacementEvent::ContentReady);
        }
        // Asking gives no sign of readiness; it comes only as the `ContentReady` event.
        bool IsContentReady() const override { return false; }
        void ShowContent() override {
            ++wall.shows;
            wall.Send(PlacementEvent::ContentShown);
            wall.Send(PlacementEvent::ContentDismissed);
        }

        ScriptedOfferwall& wall;
    };

    // Raises the event on the wall rather than on one placement, so listeners are not told which
    // placement it came from.
    void Send(PlacementEvent event) {
        MainQueue::Current().Post([this, event] { OnPlacementEvent.Raise(event); });
    }
};

struct ScriptedAttribution final : AttributionSdk {
    // Empty until `Start` is called; a second call overwrites the first configuration.
    std::optional<AttributionConfiguration> started;
    std::vector<std::pair<std::string, TextParameters>> events;

    void Start(const AttributionConfiguration& configuration) override { started = configuration; }
    void TrackEvent(const std::string& token, const TextParameters& parameters) override {
        events.emplace_back(token, parameters);
    }
};

struct ScriptedVendor final : VendorServices {
    TaskResult result = TaskResult::Completed;
    /// Thrown from `Initialize` unless it is empty.
    std::string exception;
    int starts = 0;

    void Initialize(const std::string&, TaskCompletion completion) override {
        // Throws before the start is counted and without calling the completion, so `starts` tells
        // how many calls got through.
        if (!exception.empty())
            throw std::runtime_error(exception);
        ++starts;
        completion(result);
    }
    // Follows the present value of `result`: changing it after a start changes this answer too.
    bool IsInitialized() const override { return starts > 0 && result == TaskResult::Completed; }
};

/// Make one after the host. Reminders arrive in `ScriptedDevice::notifications`. To speak to a real server, follow
/// with `UseHttpBackend(sdk, ServiceSettings::AtServer(url))`.
struct ScriptedSdk : Sdk {
    // The scripts are held by value here, and a test reaches them through `script`. The pointers
    // of the base class lead to these same objects.
    struct Scripts {
        ScriptedBackendApp backend;
        ScriptedAuth auth;
        ScriptedFunctions functions;
        ScriptedGames games;
        ScriptedSocial social;
        ScriptedAds ads;
        ScriptedOfferwall offerwall;
        ScriptedAttribution attribution;
        ScriptedVendor vendor;
    } script;

    ScriptedSdk() {
        settings = ServiceSettings::AtServer("https://quillmoor.example");
        backend = Lend(script.backend);
        auth = Lend(script.auth);
        functions = Lend(script.functions);
        games = Lend(script.games);
        social = Lend(script.social);
        ads = Lend(script.ads);
        offerwall = Lend(script.offerwall);
        attribution = Lend(script.attribution);
        vendor = Lend(script.vendor);
        // These last two have no script to set or read.
        activity = std::make_shared<LoggedActivity>(ServiceLog("/dev/null"));
        apple = std::make_shared<UnavailableAppleSignIn>();
    }

private:
    template <class T>
    static std::shared_ptr<T> Lend(T& service) {
        // The empty deleter leaves ownership with `script`, as the objects are members and must
        // not be deleted through a pointer. A copy of the pointer does not keep the service alive
        // once this struct is gone.
        return {&service, [](T*) {}};
    }
};
