#pragma once

#include "server/call.h"

namespace GameServer {

/// The reply to a call that the rules have accepted: what differs between the two states of the record, in the shape
/// that the client merges. A client that is behind also gets the changes of `lastReply` again.
[[nodiscard]] Json MakeReply(const Call& call, const Json& before, const Json& after, const std::string& lastReply);

} // namespace GameServer
