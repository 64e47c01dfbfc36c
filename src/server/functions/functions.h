#pragma once

#include "server/call.h"

#include <initializer_list>

// The server functions, each in the file of its name.

namespace GameServer {

// The game's rules. The backend loads and saves the player round them and writes their reply.
void UserFunction(Call& call);
void StoryFunction(Call& call);
void ShopFunction(Call& call);
void MissionFunction(Call& call);
void MailFunction(Call& call);
void OnUpdateUserData(Call& call);

struct Operation {
    int apiType;
    void (*run)(Call&);
};

/// Runs the operation that the request's `API_TYPE` names.
inline void RunOperation(Call& call, std::initializer_list<Operation> operations) {
    const auto* named = std::ranges::find(operations, call.Get("API_TYPE"), &Operation::apiType);
    Expect(named != operations.end(), Status::BadRequest);
    named->run(call);
}

// Functions of a signed-in player whose replies the client does not merge.
/// Stores `PACKET`, held to the server's clock, as `ACTIVE_DT`.
[[nodiscard]] std::string OnUpdateActiveDT(Store& store, const std::string& uid, const Json& request, Time now);
/// Deletes the account.
[[nodiscard]] std::string StoryCheat(Store& store, const std::string& uid, const Json& request, Time now);

struct Site {
    Catalog& catalog;
    /// What an address that begins with "/" is relative to.
    const std::string& address;
};

/// Open to anyone.
[[nodiscard]] std::string OnGetServerData(const Site& site, Time now);

// Open to the administrator.
[[nodiscard]] std::string UploadServerPlatformData(const Site& site, const Json& request);
[[nodiscard]] std::string CheckServerData(const Site& site, const Json& request);
[[nodiscard]] std::string UploadServerData(const Site& site, const Json& request);

/// The reply of a function that has nothing to tell. The client takes an empty text for a failure.
inline constexpr const char* kDone = R"({"RESULT":"OK"})";

} // namespace GameServer
