#pragma once

#include "server/call.h"

// Every change of what a player owns goes through these.

namespace GameServer {

[[nodiscard]] int Held(const Call& call, int item);

/// Refuses the request when too little is held.
void Spend(Call& call, int item, int quantity);

/// A random box is opened on the spot. A select box goes by mail, where the player can choose. A costume, a story
/// object, a gallery picture or the ad removal is never held twice.
void Grant(Call& call, int item, int quantity);
void Grant(Call& call, const std::vector<ItemQty>& items);
/// One of the prizes, by weight.
void GrantOneOf(Call& call, const std::vector<Prize>& prizes);

void AddFavor(Call& call, int character, int points);

/// Puts the mail last in the player's box, under a new identifier.
void Post(Call& call, Mail mail);
/// A mail that is titled as a delivery of the thing with the text code `name`.
void Deliver(Call& call, int name, std::vector<ItemQty> items);

/// 0 for a character who has no costumes.
[[nodiscard]] int DefaultCostume(int character);
[[nodiscard]] int WornBy(const Call& call, int character);
[[nodiscard]] bool MayWear(const Call& call, const CostumeRow& costume);

} // namespace GameServer
