#include "server/backend.h"

#include "server/auth.h"
#include "server/reply.h"
#include "server/rules/upkeep.h"
#include "server/storage/secrets.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace GameServer {

namespace {

const std::map<std::string, void (*)(Call&)> kGameFunctions = {
    {"user", UserFunction},       {"story", StoryFunction}, {"shop", ShopFunction},
    {"mission", MissionFunction}, {"mail", MailFunction},   {"onUpdateUserData", OnUpdateUserData},
};

const std::map<std::string, std::string (*)(Store&, const std::string&, const Json&, Time)> kAccountFunctions = {
    {"onUpdateActiveDT", OnUpdateActiveDT},
    {"storyCheat", StoryCheat},
};

const std::map<std::string, std::string (*)(const Site&, const Json&)> kAdminFunctions = {
    {"uploadServerPlatformData", UploadServerPlatformData},
    {"checkServerData", CheckServerData},
    {"uploadServerData", UploadServerData},
};

/// Two calls with the same digest are the same call sent twice. The game's every call carries its clocks, `LOCAL_DT`
/// and `DT`, so two real taps differ.
std::string CallDigest(std::string_view path, const std::string& token, const std::string& body) {
    std::string call(path);
    call.append("\n").append(token).append("\n").append(body);
    return Digest(call);
}

/// A call with none of the client's clocks in it cannot be told from a second real one, so it is done each time.
bool TellsTapsApart(const Json& request) {
    return request.contains("LOCAL_DT") || request.contains("DT") || request.contains("PACKET");
}

std::string RefusalText(const Refusal& refusal) {
    return ToJsonText({{"ERROR", {{"CODE", static_cast<int>(refusal.code)}, {"INDEX", 0}}}});
}

Time SystemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::shared_ptr<Json> ParseObject(const std::string& text) {
    auto node = ParseJson(text);
    Expect(node && node->is_object(), Status::BadRequest);
    return node;
}

/// Of the client's clock only the time zone is believed.
Time LocalTime(const Json& request, Time now) {
    constexpr Time kQuarterHour = 15 * 60 * kSecond;
    constexpr Time kWidestZone = 14 * 4 * kQuarterHour;
    const Time claimed = std::clamp(MemberOr<Time>(request, "LOCAL_DT", now), now - kWidestZone, now + kWidestZone);
    return now + std::llround(static_cast<double>(claimed - now) / kQuarterHour) * kQuarterHour;
}

} // namespace

Backend::Backend(const Options& options)
    : m_Store(options.dataFolder), m_Catalog(options.contentFolder, m_Store),
      m_Clock(options.clock ? options.clock : SystemTime), m_Random(options.seed.value_or(std::random_device()())),
      m_AdminKey(options.adminKey) {}

bool Backend::IsAdmin(const std::string& token) const {
    // Comparing digests takes no longer for a nearly right key.
    return !m_AdminKey.empty() && Digest(token) == Digest(m_AdminKey);
}

std::string Backend::Authenticate(const std::string& step, const std::string& token, const std::string& body) {
    return Transact([&] {
        if (step == "sign-in")
            return SignIn(m_Store, *ParseObject(body));
        if (step == "link")
            return Link(m_Store, token, *ParseObject(body));
        Expect(step == "reload", Status::NotFound);
        return Reload(m_Store, token);
    });
}

std::string Backend::CallFunction(const std::string& name, const std::string& token, const std::string& body) {
    try {
        return Transact([&] { return Dispatch(name, token, body); });
    } catch (const Refusal& refusal) {
        return RefusalText(refusal);
    }
}

std::string Backend::Transact(const std::function<std::string()>& work) {
    const std::scoped_lock lock(m_Mutex);
    std::string reply;
    m_Store.Transact([&] { reply = work(); });
    return reply;
}

std::string Backend::Dispatch(const std::string& name, const std::string& token, const std::string& body) {
    const Site site{m_Catalog, m_Address};
    if (name == "onGetServerData")
        return OnGetServerData(site, m_Clock());
    if (kAdminFunctions.contains(name)) {
        Expect(IsAdmin(token), Status::Forbidden);
        return kAdminFunctions.at(name)(site, *ParseObject(body));
    }

    Expect(kGameFunctions.contains(name) || kAccountFunctions.contains(name), Status::NotFound);
    // A client that missed the deletion would otherwise play on, with every call failing and no word why.
    if (m_Store.IsOfDeletedAccount(token)) {
        Require(name == "storyCheat", Error::DuplicateAccess);
        return kDone;
    }
    const auto request = ParseObject(body);
    const std::string uid = Identify(token, *request);
    if (!TellsTapsApart(*request))
        return Perform(name, uid, *request);

    // The reply is kept in the same transaction as the change, so a call sent again, also while the first is still
    // being worked out, is answered as the first was and changes nothing.
    const std::string key = CallDigest("functions/" + name, token, body);
    if (std::optional<std::string> kept = m_Store.FindReply(key))
        return std::move(*kept);
    std::string reply;
    try {
        reply = Perform(name, uid, *request);
    } catch (const Refusal& refusal) {
        reply = RefusalText(refusal);
    }
    m_Store.KeepReply(uid, key, reply);
    return reply;
}

std::string Backend::Perform(const std::string& name, const std::string& uid, const Json& request) {
    if (kAccountFunctions.contains(name))
        return kAccountFunctions.at(name)(m_Store, uid, request, m_Clock());
    return Play(kGameFunctions.at(name), uid, request);
}

std::string Backend::Identify(const std::string& token, const Json& request) {
    const Session session = SessionOf(m_Store, token);
    Expect(Argument<std::string>(request, "UUID") == session.uid, Status::Forbidden);
    Require(session.isCurrent, Error::DuplicateAccess);
    return session.uid;
}

std::string Backend::Play(void (*function)(Call&), const std::string& uid, const Json& request) {
    const Time now = m_Clock();
    const Tables& tables = m_Catalog.GetTables(MemberOr<int>(request, "SERVER_VERSION"));
    Call call{request, tables, m_Catalog.GetSettings(), m_Random, now, LocalTime(request, now)};

    const std::optional<StoredPlayer> stored = m_Store.LoadPlayer(uid);
    if (stored) {
        ReadJson(Json::parse(stored->record), call.player);
        ReadJson(Json::parse(stored->ledger), call.ledger);
        call.isClientBehind = MemberOr<Time>(request, "DT", call.player.DT) != call.player.DT;
    }
    Json before;
    WriteJson(before, call.player);

    if (!stored)
        Welcome(call);
    BringUpToDate(call);
    function(call);

    Json after;
    WriteJson(after, call.player);
    if (after != before)
        after["DT"] = std::max(now, call.player.DT + 1);
    Json reply = MakeReply(call, before, after, stored ? stored->lastReply : "");
    m_Store.SavePlayer(uid, {ToJsonText(after), RecordToText(call.ledger), ToJsonText(reply)});

    if (call.isFetch)
        reply = std::move(after);
    reply["SERVER"]["DT"] = now;
    return ToJsonText(reply);
}

} // namespace GameServer
