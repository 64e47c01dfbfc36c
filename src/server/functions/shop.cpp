/*
 * Sells the shop's goods, buys costumes back and pays gems for videos and offerwall reports. A
 * purchase passes the offer, the episode condition and the purchase limits before it is paid for
 * and delivered. The counts are raised before the price is taken, which is sound because a refusal
 * rolls the whole transaction back.
 */
#include "server/functions/functions.h"
#include "server/rules/holdings.h"

namespace GameServer {

namespace {

/// A package that is offered for a while after an episode.
struct TimedOffer {
    int row;
    Value episode;
    Value duration;
};

constexpr TimedOffer kTimedOffers[] = {
    {322, Value::Package322Episode, Value::Package322Time},
    {323, Value::Package323Episode, Value::Package323Time},
    {327, Value::Package327Episode, Value::Package327Time},
};

bool IsOnOffer(const Call& call, const ShopRow& row) {
    // A row with neither a price nor a limit would give its goods away without end.
    const bool isBounded = row.PAYMENT.QTY != 0 || row.MAX_PURCHASE != 0 || row.DAILY_MAX_PURCHASE != 0;
    if (!row.ACTIVE || !isBounded || !IsWithin(row.STDT, call.now, row.EDDT))
        return false;

    // The row, not its kind, makes an offer timed: the lobby's packages are listed as ordinary ones.
    const TimedOffer* offer = std::ranges::find(kTimedOffers, row.INDEX, &TimedOffer::row);
    if (offer == std::end(kTimedOffers))
        return true;
    // The window opens with the clear and includes its last moment: cleared at 1000 with a
    // duration of 600, the package is offered up to 1600. Clearing the episode again in a later
    // round renews the date and so the window.
    const ClearedEpisode* cleared = call.player.STORY.CLEAR.Find(call.tables.Get(offer->episode));
    const Time duration = call.tables.Duration(offer->duration);
    return cleared && cleared->DT != 0 && duration > 0 && call.now <= cleared->DT + duration;
}

// A limit of zero or less means none, though the purchase is still counted. With a limit of 2,
// counts of 0 and 1 pass and the third purchase is refused.
void CountPurchase(int& count, int limit) {
    Require(limit <= 0 || count < limit, Error::LimitReached);
    ++count;
}

void Purchase(Call& call) {
    const ShopRow& row = call.tables.SHOP.At(call.Get("INDEX"));
    Require(IsOnOffer(call, row), Error::NotOnOffer);
    Require(row.IF_INDEX == 0 || call.player.STORY.CLEAR.contains(row.IF_INDEX), Error::ConditionNotMet);

    const bool isKeepsake = row.TYPE == ShopRow::Kind::Clothes || row.TYPE == ShopRow::Kind::Object;
    // A keepsake is owned once. This comes before the counts and the price, so that asking again
    // neither uses up a limit nor costs anything.
    if (isKeepsake && Held(call, row.INDEX) > 0)
        return call.RepeatOrRefuse(Error::LimitReached);
    CountPurchase(call.ledger.PURCHASES[row.INDEX], row.MAX_PURCHASE);
    CountPurchase(call.ledger.PURCHASES_TODAY[row.INDEX], row.DAILY_MAX_PURCHASE);
    Spend(call, row.PAYMENT.ITEM_CODE, row.PAYMENT.QTY);

    // A keepsake without a reward list is itself the goods: its row index is also its item code.
    if (!isKeepsake)
        Deliver(call, row.INDEX, row.REWARD);
    else if (row.REWARD.empty())
        Grant(call, row.INDEX, 1);
    else
        Grant(call, row.REWARD);
}

void SellCostume(Call& call) {
    const CostumeRow& costume = call.tables.COSTUME.At(call.Get("ITEM_CODE"));
    const int character = costume.CHAR_CODE;
    Require(costume.INDEX != DefaultCostume(character), Error::NotOnOffer);
    Spend(call, costume.INDEX, 1);
    // Without this a costume with a purchase limit could not be bought again after its sale. The
    // count for today stays.
    call.ledger.PURCHASES.erase(costume.INDEX);
    // The character must not go on wearing what the player no longer owns.
    if (WornBy(call, character) == costume.INDEX)
        call.player.CLOTHES[CostumeKey(character)].COSTUME = DefaultCostume(character);
    Grant(call, kGems, call.tables.Get(Value::CostumeSalePrice));
}

void RewardVideo(Call& call) {
    ShopVideos& videos = call.player.AD;
    Require(videos.SHOP_AD_COUNT < call.tables.Get(Value::ShopVideosPerDay), Error::LimitReached);
    if (!call.HasCome(videos.SHOP_AD_EDDT))
        return call.RepeatOrRefuse(Error::TooEarly);
    videos = {call.now + call.tables.Duration(Value::ShopVideoDelay), videos.SHOP_AD_COUNT + 1};
    Grant(call, kGems, call.tables.Get(Value::ShopVideoReward));
}

void RewardOfferwall(Call& call) {
    const int reward = call.Get("REWARD");
    Require(reward > 0 && reward <= call.settings.MAX_OFFERWALL_REWARD, Error::BadValue);
    Grant(call, kGems, reward);
}

} // namespace

void ShopFunction(Call& call) {
    RunOperation(call, {{1, Purchase}, {2, SellCostume}, {3, RewardVideo}, {4, RewardOfferwall}});
}

} // namespace GameServer
