/*
 * Moves goods in and out of a player's record: items, favour and mail. Gains enter through
 * `Grant`, which either books an item, opens a random box through `GrantOneOf` and so comes back
 * to itself, or mails a select box through `Deliver` and `Post`. Losses go through `Spend`. All of
 * it works on the record and ledger in `call`, and the codes left in `call.obtained` later tell
 * the reply which items to show.
 */
#include "server/rules/holdings.h"

#include <array>

namespace GameServer {

namespace {

constexpr std::int64_t kMostHeld = 999'999'999;

// Adds in 64 bits, so 999,999,999 + 2,000,000,000 is cut to the maximum instead of overflowing an
// int. A sum below zero becomes 0.
int Sum(int held, int gain) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{held} + gain, 0, kMostHeld));
}

void Add(Keyed<ItemQty>& items, int item, int quantity, Time now) {
    items[item] = {item, Sum(items[item].QTY, quantity), now};
}

bool IsUnique(const Call& call, int item) {
    const ItemRow::Kind kind = call.tables.KindOf(item);
    return item == kAdRemoval || kind == ItemRow::Kind::Clothes || kind == ItemRow::Kind::Object ||
           kind == ItemRow::Kind::CutScene;
}

} // namespace

int Held(const Call& call, int item) {
    const ItemQty* held = call.player.ITEM.Find(item);
    return held ? held->QTY : 0;
}

void Spend(Call& call, int item, int quantity) {
    Require(quantity >= 0, Error::BadValue);
    Require(Held(call, item) >= quantity, Error::NotEnough);
    if (quantity == 0)
        return;
    // Both books move together: what leaves `ITEM` is added to the running total in `USED_ITEM`. A
    // quantity of 0 has left before this, so it makes no entry and changes no time.
    Add(call.player.ITEM, item, -quantity, call.now);
    Add(call.player.USED_ITEM, item, quantity, call.now);
}

void Grant(Call& call, int item, int quantity) {
    // With none held, a grant of 3 shrinks to 1. With one held it shrinks to 0 and ends at the
    // next check, so the item is not reported as obtained either.
    if (IsUnique(call, item))
        quantity = std::min(quantity, 1 - Held(call, item));
    if (quantity <= 0)
        return;

    // The box itself is neither booked nor reported, only what its draws grant. Each box is drawn
    // separately, and a prize may be a box again.
    if (const RandomBoxRow* box = call.tables.RANDOMITEM.Find(item)) {
        for (int opened = 0; opened < quantity; ++opened)
            GrantOneOf(call, box->REWARD_LIST);
    } else if (call.tables.KindOf(item) == ItemRow::Kind::Select) {
        Deliver(call, item, {{item, quantity}});
    } else {
        Add(call.player.ITEM, item, quantity, call.now);
        // The reply looks each of these codes up in `ITEM` and needs to find it, so a code belongs
        // here only once it is booked there.
        call.obtained.push_back(item);
    }
}

void Grant(Call& call, const std::vector<ItemQty>& items) {
    for (const ItemQty& item : items)
        Grant(call, item.ITEM_CODE, item.QTY);
}

void GrantOneOf(Call& call, const std::vector<Prize>& prizes) {
    std::int64_t total = 0;
    for (const Prize& prize : prizes)
        total += prize.PROB;
    if (total <= 0)
        return;

    // Takes weights off the draw until it falls below zero. With weights 70 and 30, a draw of 69
    // ends at -1 on the first prize, while 70 reaches 0 there and goes on to the second.
    std::int64_t drawn = call.Draw(total);
    for (const Prize& prize : prizes) {
        drawn -= prize.PROB;
        if (drawn < 0)
            return Grant(call, prize.ITEM_CODE, prize.QTY);
    }
}

void AddFavor(Call& call, int character, int points) {
    IndexQty& favor = call.player.STORY.FAVOR[character];
    favor = {character, Sum(favor.QTY, points)};
}

void Post(Call& call, Mail mail) {
    // The client opens its chooser once for each entry, whatever the quantity.
    for (const ItemQty& entry : std::exchange(mail.REWARD, {})) {
        // A select box with a quantity of 3 becomes three entries of 1, and one with 0 or less
        // disappears.
        if (call.tables.KindOf(entry.ITEM_CODE) == ItemRow::Kind::Select)
            mail.REWARD.insert(mail.REWARD.end(), std::max(entry.QTY, 0), {entry.ITEM_CODE, 1});
        else
            mail.REWARD.push_back(entry);
    }
    // Overwrites whatever identifier the mail came with. The counter lives in the ledger, so
    // removing mail frees no number, and the rising key sorts the new mail last.
    mail.MAIL_ID = ++call.ledger.LAST_MAIL_ID;
    call.player.MAIL.emplace(call.ledger.LAST_MAIL_ID, std::move(mail));
}

void Deliver(Call& call, int name, std::vector<ItemQty> items) {
    Post(call, {.TYPE = Mail::Kind::Delivery, .REWARD = std::move(items), .SHOP_INDEX = std::to_string(name)});
}

int DefaultCostume(int character) {
    constexpr std::array kByCharacter = {0, 400, 405, 409, 413};
    return character >= 0 && character < std::ssize(kByCharacter) ? kByCharacter[character] : 0;
}

int WornBy(const Call& call, int character) {
    const WornCostume* worn = call.player.CLOTHES.Find(CostumeKey(character));
    // A stored costume of 0 counts as no choice, just like no entry.
    return worn && worn->COSTUME != 0 ? worn->COSTUME : DefaultCostume(character);
}

bool MayWear(const Call& call, const CostumeRow& costume) {
    return costume.INDEX == DefaultCostume(costume.CHAR_CODE) || Held(call, costume.INDEX) > 0;
}

} // namespace GameServer
