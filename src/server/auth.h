#pragma once

#include "base/json.h"
#include "server/storage/store.h"

// The three steps under /auth/. Each answers {"uid", "token", "providers"}.

namespace GameServer {

/// A credential that is not known yet makes an account.
[[nodiscard]] std::string SignIn(Store& store, const Json& request);
/// Any token of the account's newest sign-in will do, so a client whose last reload went unanswered can simply ask
/// again; and none is outdated by it, so a reload that arrives late does no harm. Older tokens are refused with 401.
[[nodiscard]] std::string Reload(Store& store, const std::string& token);
/// Keeps the token, so nothing is lost with the reply.
[[nodiscard]] std::string Link(Store& store, const std::string& token, const Json& request);

/// Fails the request when the token is unknown.
[[nodiscard]] Session SessionOf(Store& store, const std::string& token);

} // namespace GameServer
