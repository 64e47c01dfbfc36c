/*
 * Builds the calls to the backend's functions, waits for their replies in routines and hands
 * accepted ones to the data manager. A call passes from `Send` through `Request` to
 * `RequestFunction`, whose callback checks the reply with `Accept` before a merge. `m_Losses`
 * counts the losses that call for a catch-up and `m_CaughtUpTo` those that a fetched record
 * covers; while the two differ, `SendCollecting` fetches the record first. A deletion keeps
 * `m_OnDropAccount` set until it is answered or the next sign-in begins, and that changes how
 * `Accept` treats a refusal.
 */
#include "data/network/network_manager.h"

#include "base/log.h"
#include "base/record.h"
#include "data/data_manager.h"
#include "data/network/pending_reply.h"
#include "data/upward.h"
#include "framework/components/ui_toast.h"
#include "framework/layers/game_manager.h"
#include "framework/popups/popup_manager.h"
#include "framework/util/time_extension.h"
#include "framework/util/util_manager.h"
#include "sdk/sdk.h"
#include "services/ui_network_progress.h"

#include <algorithm>
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

using namespace Constants;
using namespace Quillmoor;
using LoginType = SettingData::kLOGIN_TYPE;

namespace {

constexpr int kDuplicateAccessText = 999999;
constexpr int kConnectionFailedText = 10028;
constexpr int kDropAccountUnknownText = 20760;
/// How often a deletion is sent before the player is left to try again.
constexpr int kDropAccountAttempts = 4;
/// The waits before each fetch of a catch-up, in seconds: a network that comes back within half a minute shows what the
/// server did without a call of the player's, and one that stays down costs five fetches.
constexpr std::array<float, 5> kCatchUpWaits = {0, 2, 4, 8, 16};

/// A fetch answers the whole record. A reply without these is none, and taking it would show the player an empty one.
constexpr std::array<std::string_view, 5> kRecordKeys = {"CRDT", "DT", "ITEM", "STORY", "LOBBY_CHAR"};

bool IsWholeRecord(const Json& reply) {
    return std::ranges::all_of(kRecordKeys, [&](std::string_view key) { return FindMember(reply, key) != nullptr; });
}

const std::map<std::string, LoginType> kPROVIDER_IDS = {
    {Credential::kGoogle, LoginType::Google},
    {Credential::kFacebook, LoginType::Facebook},
};

// The anonymous check comes first; after it the first listed provider in the user's own order
// decides, and a user with none of them gives `None`.
LoginType LoginTypeOf(const BackendUser& user) {
    if (user.IsAnonymous())
        return LoginType::Guest;
    for (const std::string& provider : user.providerIds) {
        if (kPROVIDER_IDS.contains(provider))
            return kPROVIDER_IDS.at(provider);
    }
    return LoginType::None;
}

} // namespace

std::int64_t NetworkManager::GetCurrentTime() const {
    return DataManager::Instance().ServerDT() + std::llround(GameManager::Instance().GetTick() * 1000);
}

std::int64_t NetworkManager::GetLocalCurrentTime() const {
    return TimeExtension::ParseToLocalEpoch(TimeExtension::ParseToGMTTime(GetCurrentTime()));
}

BackendFunctions& NetworkManager::FunctionsInstance() const {
    return *Sdk::Current().functions;
}

Json NetworkManager::GetDefaultNode(int apiType) const {
    DataManager& data = DataManager::Instance();
    Json node = {
        {"UUID", BackendManager::Instance().GetUUID()},
        {"LOCAL_DT", std::to_string(GetLocalCurrentTime())},
        {"API_TYPE", apiType},
        {"SERVER_VERSION", data.ServerData() ? data.ServerData()->VERSION.SERVER_VERSION : 0},
    };
    // Without a player record, as at sign-in, the call carries no `DT`.
    if (const UserData* player = data.UserData())
        node["DT"] = std::to_string(player->DT);
    return node;
}

void NetworkManager::Request(std::string function, const Json& node, ReplyCallback callback, kON_LOSS onLoss) {
    StartRoutine(
        RequestFunction(std::move(function), node.is_null() ? "" : ToJsonText(node), std::move(callback), onLoss));
}

Routine NetworkManager::RequestFunction(std::string function, std::string text, ReplyCallback callback,
                                        kON_LOSS onLoss) {
    // A soft restart disposes the data manager, and with it all that the reply is meant for.
    const Ref<DataManager> recipient = &DataManager::Instance();
    const bool isSeen = onLoss != kON_LOSS::Unseen;
    ++*m_Unanswered;
    // The deleter runs even though the pointer is null, so the count falls on each way out of the
    // routine, the early return after a restart included.
    const std::shared_ptr<void> ended(nullptr, [count = m_Unanswered](void*) { --*count; });
    const PendingReply pending;
    if (isSeen)
        GameManager::Instance().Show<UINetworkProgress>();
    FunctionsInstance().Call(function, std::move(text), pending.Completion());
    co_await Until([&] { return pending.IsDone(); });
    // After a restart neither the callback nor the catch-up runs, so nothing that waits for this
    // reply may rely on the callback alone.
    if (!recipient)
        co_return;

    if (isSeen)
        GameManager::Instance().Hide<UINetworkProgress>();
    const auto parsed = ParseJson(pending.Text());
    const bool isError = !parsed || !parsed->is_object();
    if (isError && !pending.Text().empty())
        Log::Warning("The reply of {0} is no JSON object", function);
    // A lost or malformed reply reaches the callback as a null value with `isError` set. A refusal
    // by the server is an object and so no error here; `Accept` sorts it out.
    Json reply = isError ? Json() : std::move(*parsed);
    RunIfSet(callback, reply, isError);
    if (isError && onLoss == kON_LOSS::CatchUp)
        CatchUpAfterLoss(kConnectionFailedText);
}

void NetworkManager::CatchUpAfterLoss(int text) {
    UIToast::OpenLocal(text);
    // Raised before the catch-up starts, since a fetch notes the count when it is sent and would
    // otherwise not cover this loss.
    ++m_Losses;
    if (DataManager::Instance().UserData())
        CatchUp();
}

void NetworkManager::CatchUp() {
    // A new loss starts the waits afresh instead of running two series side by side. A fetch
    // already sent by the stopped routine still merges its reply.
    m_CatchUp.Stop();
    m_CatchUp = StartRoutine(CatchingUp());
}

Routine NetworkManager::CatchingUp() {
    const Ref<DataManager> recipient = &DataManager::Instance();
    for (const float wait : kCatchUpWaits) {
        if (wait > 0)
            co_await Seconds(wait);
        // The fetch may end after this routine, when a later catch-up has taken its place.
        const auto isAnswered = std::make_shared<std::optional<bool>>();
        FetchRecord(kON_LOSS::Unseen, [isAnswered](bool answered) { *isAnswered = answered; });
        // A soft restart drops the fetch's reply.
        co_await Until([&] { return isAnswered->has_value() || !recipient; });
        // While the recipient lives, the wait ends only once there is a value, so reading it is
        // valid in this order. A false answer goes on to the next wait.
        if (!recipient || **isAnswered)
            co_return;
    }
}

void NetworkManager::FetchRecord(kON_LOSS onLoss, std::function<void(bool)> then) {
    // `losses` is fixed at sending. If a third loss occurs while a fetch sent at 2 is under way,
    // that fetch marks only 2 as covered, as its record may predate the third.
    const auto merge = [this, losses = m_Losses, then](Json& reply, bool isError) {
        const bool isRefused = FindMember(reply, "ERROR") != nullptr;
        const bool isWhole = Accept(reply, isError) && IsWholeRecord(reply);
        if (isWhole) {
            DataManager::Instance().MergeRecord(reply);
            // The larger value is kept so that an older fetch, answered late, cannot lower the
            // mark.
            m_CaughtUpTo = std::max(m_CaughtUpTo, losses);
        }
        // A refusal counts as answered, since asking again would not mend it; only a lost or
        // incomplete reply lets a catch-up try again.
        then(isWhole || isRefused);
    };
    Send("user", kAPI_TYPE_USER_GET_ALL, {}, merge, onLoss);
}

// Gains are worked out as new total less what is held, so the record must be current. If 10 are
// held here, a lost reply made it 15 and this call makes it 20, the gain would show as 10; after
// the fetch it is 5. The call is sent even when the fetch fails.
void NetworkManager::SendCollecting(std::string function, int apiType, const Json& keys, ReplyCallback callback) {
    if (m_CaughtUpTo == m_Losses)
        return Send(std::move(function), apiType, keys, std::move(callback));
    FetchRecord(kON_LOSS::Caller, [=, this](bool) { Send(function, apiType, keys, callback); });
}

void NetworkManager::RequestUpdate(const Json& node, std::function<void(Json&, bool, Action)> callback,
                                   Action endCallback) {
    Request("onUpdateUserData", node,
            [callback, endCallback](Json& reply, bool isError) { callback(reply, isError, endCallback); });
}

void NetworkManager::Send(std::string function, int apiType, const Json& keys, ReplyCallback callback,
                          kON_LOSS onLoss) {
    Json node = GetDefaultNode(apiType);
    // Keys given by the caller replace default ones of the same name.
    if (!keys.is_null())
        node.update(keys);
    Request(std::move(function), node, std::move(callback), onLoss);
}

bool NetworkManager::Accept(const Json& reply, bool isError) {
    const Json* error = FindMember(reply, "ERROR");
    if (!error)
        return !isError;

    const int code = MemberOr<int>(*error, "CODE");
    Log::Warning("The server refused a request with code {0}", code);
    if (code != kERROR_DUPLICATE_ACCESS)
        return false;
    // With a deletion under way, this refusal may mean that the account is gone, so the deletion
    // is sent instead of closing the app. It gets one attempt and no loss handler, so another loss
    // ends there.
    if (NetworkManager& network = Instance(); network.m_OnDropAccount)
        network.SendDropAccount(1, {});
    else
        PopupManager::Instance().ShowPopup(kDuplicateAccessText, true, [] { UtilManager::Instance().KillApp(); });
    return false;
}

// A refused or lost reply changes nothing and never runs `callback`.
void NetworkManager::ResUpdateUserData(Json& reply, bool isError, Action callback) {
    if (!Accept(reply, isError))
        return;
    DataManager::Instance().MergeReply(reply);
    RunOnce(callback);
}

NetworkManager::ReplyCallback NetworkManager::MergeThen(Action callback) {
    return [this, callback](Json& reply, bool isError) { ResUpdateUserData(reply, isError, callback); };
}

NetworkManager::ReplyCallback NetworkManager::CollectThen(RewardCallback callback) {
    return [this, callback](Json& reply, bool isError) {
        // Taken before the merge, which raises the holdings to the new totals and would make each
        // gain 0.
        const RewardQueue gains = DataManager::Instance().ParseToObtainItem(FindMember(reply, "OBTAIN_ITEM"));
        ResUpdateUserData(reply, isError, [&] { RunIfSet(callback, gains); });
    };
}

void NetworkManager::ReqGetServerData(std::function<void(bool)> callback) {
    GameManager::Instance().ClearTick();
    const auto done = [callback](Json& reply, bool isError) {
        const bool isAccepted = Accept(reply, isError);
        if (isAccepted)
            DataManager::Instance().SetServerData(reply);
        // The callback is told of failure, so true means that no configuration was taken.
        RunIfSet(callback, !isAccepted);
    };
    Request("onGetServerData", Json(), done, kON_LOSS::Caller);
}

void NetworkManager::ReqSignIn(LoginType type) {
    m_LoginType = type;
    // A deletion left undecided must not outlive this point, or a duplicate access refusal of the
    // new session would send a deletion.
    m_OnDropAccount = {};
    BackendManager& backend = BackendManager::Instance();
    const auto result = DataManager::Instance().Tied([this](BackendManager::kAUTH_STATE state) { ResSignIn(state); });
    switch (type) {
    case LoginType::Google: return backend.SignInWithGoogle(result);
    case LoginType::Facebook: return backend.SignInWithFacebook(result);
    case LoginType::Apple: return backend.SignInWithApple(result);
    case LoginType::GameCenter: return backend.SignInWithGameCenter(result);
    default: return backend.SignInGuest(result);
    }
}

void NetworkManager::ResSignIn(BackendManager::kAUTH_STATE state) {
    if (state != BackendManager::kAUTH_STATE::Success)
        return GameManager::Instance().Notify<UITitle>(DataSends::Title::SignInFailure);

    Json keys;
    if (const std::string& name = DataManager::Instance().PrologueName; !name.empty())
        keys["NAME"] = name;
    Send(
        "user", kAPI_TYPE_USER_GET_ALL, keys, [this](Json& reply, bool isError) { ResGetUserData(reply, isError); },
        kON_LOSS::Caller);
}

void NetworkManager::ResGetUserData(Json& reply, bool isError) {
    if (!Accept(reply, isError) || !IsWholeRecord(reply)) {
        Log::Warning("Signed in, but the player record could not be fetched");
        return GameManager::Instance().Notify<UITitle>(DataSends::Title::SignInFailure);
    }
    // Must precede `SetUserData`, which saves the type. The backend's user decides it, not the
    // button that was chosen.
    UpdateLoginType();
    DataManager::Instance().SetUserData(reply, m_LoginType);
    // The record just fetched replaces the old one whole, so no earlier loss is left to catch up
    // with.
    m_CaughtUpTo = m_Losses;
    GameManager::Instance().Notify<UITitle>(DataSends::Title::SignInSuccess);
    // Cleared only on success, so a sign-in tried again after a failure still sends the name.
    DataManager::Instance().PrologueName.clear();
}

void NetworkManager::UpdateLoginType() {
    const std::optional<BackendUser> user = BackendManager::Instance().GetAuthInstance().CurrentUser();
    m_LoginType = user ? LoginTypeOf(*user) : LoginType::None;
}

void NetworkManager::ReqDropAccount(Action callback) {
    // Set before sending, because a held callback is also what tells `Accept` that a deletion is
    // under way.
    m_OnDropAccount = std::move(callback);
    SendDropAccount(kDropAccountAttempts, [this] { FindOutDropAccount(); });
}

// Only a lost reply is sent again, at once: 4 attempts are one call and up to three repeats, then
// `onLoss` runs.
void NetworkManager::SendDropAccount(int attempts, Action onLoss) {
    const auto done = [this, attempts, onLoss](Json& reply, bool isError) {
        if (!isError) {
            // Emptied before `Accept`, which would otherwise answer a duplicate access refusal by
            // sending the deletion again, without end. The callback runs only if the deletion is
            // accepted.
            const Action end = std::exchange(m_OnDropAccount, {});
            if (Accept(reply, isError))
                RunIfSet(end);
        } else if (attempts > 1) {
            SendDropAccount(attempts - 1, onLoss);
        } else {
            RunIfSet(onLoss);
        }
    };
    Send("storyCheat", 0, {}, done, kON_LOSS::Caller);
}

void NetworkManager::FindOutDropAccount() {
    // The server refuses every call of a deleted account but the deletion, as if it were in use elsewhere, so the fetch
    // is refused when the deletion was made, and `Accept` sends the deletion once more to tell which.
    CatchUpAfterLoss(kDropAccountUnknownText);
}
