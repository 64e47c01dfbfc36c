/*
 * Wraps the server functions and the sign-in of one game's `Sdk`, and points its downloads at a
 * web server of its own. Each call first asks `Strikes`, then draws its fate from the dice. Late
 * calls wait in `m_Held` until `Update` finds them due on the device's clock. `Update` also
 * redraws the faults of downloads and ads at intervals, and these stay as they are until the next
 * redraw. All draws come from the caller's dice, so their order decides what a seed does.
 */
#include "game/random/faults.h"

#include "base/files.h"
#include "sdk/local/http_backend.h"
#include "support/scripted_sdk.h"

#include <algorithm>
#include <future>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

constexpr int kLongestDelayMs = 4000;
constexpr int kChangeOfWeatherMs = 700;
constexpr double kLongestCall = 60;

// Each value has one chance in eight of being replaced, and only those left alone are searched
// further. The root can go too, so the result need not be an object.
void Mangle(Json& value, Dice& dice) {
    if (dice.OneIn(8)) {
        value = Json::parse(dice.Pick({"null", "true", "0", "7", "0.5", "1e99", "\"\"", "\"x\"", "[]", "[[1]]", "{}"}));
    } else if (value.is_structured()) {
        for (Json& child : value)
            Mangle(child, dice);
    }
}

} // namespace

class Faults::Functions final : public BackendFunctions {
public:
    Functions(Faults& faults, std::shared_ptr<BackendFunctions> real) : m_Faults(faults), m_Real(std::move(real)) {}

    void Call(const std::string& function, std::string text, Completion completion) override {
        // `Sound` must stay last: `Below(Sound)` then draws one of the six faults before it, and
        // never `Sound` itself.
        enum Fate { Failure, LostReply, Rubbish, LateFailure, LateArrival, LateReply, Sound };
        m_Faults.m_HasSeenDeletion |= function == "storyCheat";
        // Copies the function and the text, since a late arrival uses them after `Call` has
        // returned.
        const auto exchange = [=, this] { return Exchange(function, text); };
        switch (m_Faults.Strikes() ? m_Faults.m_Dice.Below(Sound) : Sound) {
        // The server does the work, but the game is told that the call failed.
        case LostReply: exchange(); [[fallthrough]];
        case Failure: return completion(std::nullopt);
        case Rubbish: return completion(m_Faults.Rubbish(exchange().value_or("{}")));
        case LateFailure: return m_Faults.HoldBack([=] { completion(std::nullopt); });
        // Here the request itself is late and meets the server as it is by then. With `LateReply`
        // the server acts now and only its answer is late.
        case LateArrival: return m_Faults.HoldBack([=] { completion(exchange()); });
        case LateReply: return m_Faults.HoldBack([completion, reply = exchange()] { completion(reply); });
        default: return completion(exchange());
        }
    }

private:
    /// Blocks, so that two calls of one frame do not race each other to the server.
    std::optional<std::string> Exchange(const std::string& function, const std::string& text) const {
        // Shared because the callback may be copied, which a promise cannot be.
        const auto reply = std::make_shared<std::promise<std::optional<std::string>>>();
        m_Real->Call(function, text, [reply](auto given) { reply->set_value(std::move(given)); });
        // The reply has to come within the call or from another thread. One queued for this thread
        // would never run, as it is blocked here.
        return reply->get_future().get();
    }

    Faults& m_Faults;
    std::shared_ptr<BackendFunctions> m_Real;
};

/// Its steps are never late: the harness runs no frame while one is under way.
class Faults::Auth final : public BackendAuth {
public:
    Auth(Faults& faults, std::shared_ptr<BackendAuth> real) : m_Faults(faults), m_Real(std::move(real)) {}

    std::optional<BackendUser> CurrentUser() const override { return m_Real->CurrentUser(); }
    void SignOut() override { m_Real->SignOut(); }
    void Reload(TaskCompletion completion) override { Step(completion, &BackendAuth::Reload); }
    void SignInAnonymously(TaskCompletion completion) override { Step(completion, &BackendAuth::SignInAnonymously); }
    void SignInWithCredential(const Credential& credential, TaskCompletion completion) override {
        Step(completion, &BackendAuth::SignInWithCredential, credential);
    }
    void LinkWithCredential(const Credential& credential, TaskCompletion completion) override {
        Step(completion, &BackendAuth::LinkWithCredential, credential);
    }

private:
    template <class Method, class... Arguments>
    void Step(TaskCompletion completion, Method step, Arguments... arguments) {
        enum Fate { Failure, LostReply, Rubbish, Sound };
        switch (m_Faults.Strikes() ? m_Faults.m_Dice.Below(Sound) : Sound) {
        case Failure: return completion(TaskResult::Faulted);
        // The step really takes place, so the game may be signed in or linked and yet be told that
        // it is not.
        case LostReply: return std::invoke(step, m_Real, arguments..., [=](auto) { completion(TaskResult::Faulted); });
        case Rubbish:
            // Whatever the step was, a real `HttpAuth` is made to reload from the rubbish, so that
            // its own reading of replies is tried. `m_Nowhere` keeps what it stores away from the
            // game's data.
            m_Faults.m_Web.Answer("/auth/reload", {.body = m_Faults.Rubbish("{}")});
            return HttpAuth(m_Faults.m_Web.Url(), m_Nowhere.Path()).Reload(completion);
        default: return std::invoke(step, m_Real, arguments..., completion);
        }
    }

    Faults& m_Faults;
    std::shared_ptr<BackendAuth> m_Real;
    TempFolder m_Nowhere;
};

Faults::Faults(RunningGame& game, Dice& dice) : m_Game(game), m_Dice(dice), m_Web(ProgramRoot() / "content") {
    const fs::path content = ProgramRoot() / "content";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(RunningGame::BundleFolder())) {
        if (entry.is_regular_file())
            m_DownloadPaths.push_back("/" + entry.path().lexically_relative(content).string());
    }
    // A directory is listed in no fixed order. Sorting makes one seed spoil the same files on
    // every machine.
    std::ranges::sort(m_DownloadPaths);

    Sdk& sdk = game.Outside();
    sdk.settings.contentRoot = m_Web.Url();
    sdk.functions = std::make_shared<Functions>(*this, sdk.functions);
    sdk.auth = std::make_shared<Auth>(*this, sdk.auth);
}

// Work still under way may be reading from `m_Web`, which goes with this object. Whatever is still
// held back is dropped.
Faults::~Faults() {
    MainQueue::Current().WaitForWork(kLongestCall);
}

void Faults::SetShare(int oneIn) {
    m_OneIn = oneIn;
    // Makes the next `Update` redraw downloads and ads at once. With a share of 0 that is also
    // what clears their faults.
    m_NextChange = 0;
}

void Faults::Update() {
    const std::int64_t now = m_Game.Phone().Now();
    while (!m_Held.empty() && m_Held.begin()->first <= now)
        m_Held.extract(m_Held.begin()).mapped()();

    if (now >= m_NextChange) {
        m_NextChange = now + kChangeOfWeatherMs;
        SpoilDownloads();
        SpoilAds();
    }
}

void Faults::HoldBack(Action action) {
    m_Held.emplace(m_Game.Phone().Now() + m_Dice.Below(kLongestDelayMs), std::move(action));
}

std::string Faults::Rubbish(const std::string& reply) {
    if (m_MayForge && m_Dice.OneIn(2)) {
        // Set even when `Mangle` happens to change nothing.
        m_HasForged = true;
        Json forgery = Json::parse(reply);
        Mangle(forgery, m_Dice);
        return forgery.dump();
    }
    if (m_Dice.OneIn(3))
        return reply.substr(0, m_Dice.Below(reply.size()));
    return m_Dice.Pick({"<html>Bad gateway</html>", "\xff\xfe\x01", "null", "[1,2]", "\"ok\"", R"({"ERROR":"?"})",
                        R"({"ERROR":{"CODE":1001}})"});
}

void Faults::SpoilDownloads() {
    using enum LoopbackServer::Fault;
    // A download that has begun is not to see the change half way.
    MainQueue::Current().WaitForWork(kLongestCall);
    // Every path is set anew, so a file spoilt last time may be whole again. With a share of 4, a
    // file is spoilt one time in eight.
    for (const std::string& path : m_DownloadPaths) {
        const bool isSpoilt = Strikes() && m_Dice.OneIn(2);
        m_Web.SetFault(path, isSpoilt ? m_Dice.Pick({NotFound, ServerError, CutConnection, FlippedByte}) : None);
    }
}

void Faults::SpoilAds() {
    using enum ScriptedAds::Outcome;
    ScriptedSdk::Scripts& script = m_Game.Outside().script;
    script.ads.outcome = Strikes() ? m_Dice.Pick({ClosedEarly, FailsToLoad, FailsToDisplay}) : Watched;
    script.offerwall.requestFails = Strikes();
    script.offerwall.spendFails = Strikes();
    // The balance only grows, as if an offer had been completed meanwhile.
    script.offerwall.balance += Strikes() ? 1 : 0;
    script.games.playerAccepts = !Strikes();
    script.social.tokenAfterLogIn = Strikes() ? "" : "facebook-token";
}
