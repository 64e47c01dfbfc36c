#pragma once

#include "server/call.h"

namespace GameServer {

/// Fills the record of a new player.
void Welcome(Call& call);

/// Applies what the passing of time has brought: a new day's limits, the end of a wait, circulars that fell due.
/// It runs before each request's own rules, so that goods they send are the last mail.
void BringUpToDate(Call& call);

/// Sets a mission other than the present one, if there is another.
void DrawMission(Call& call);

/// Keeps the name in the form that the name field's rule gives it, and refuses one that the rule refuses.
void SetName(Call& call, std::string_view name);

} // namespace GameServer
