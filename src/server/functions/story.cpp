/*
 * Takes a player through the story: entering episodes, clearing them, and the choices, gifts and
 * rewards around them. SCENE_NUMBER is the place on the story line, and an episode on that line is
 * open only while its CURRENT equals it. Start takes the price and records the purchase; Clear
 * demands that record, settles the choices, pays the reward and moves the scene on. An ending
 * begins the next round, which empties favour, gifts and the ledger's marks for choices but keeps
 * clears and purchases.
 */
#include "server/functions/functions.h"
#include "server/rules/holdings.h"
#include "server/rules/upkeep.h"

namespace GameServer {

namespace {

using Episode = EpisodeRow::Kind;

bool Holds(const Call& call, const EpisodeRow& episode, const Condition& condition) {
    const Story& story = call.player.STORY;
    switch (condition.NEED_TYPE) {
    case Condition::Kind::Favor: {
        const IndexQty* favor = story.FAVOR.Find(condition.NEED_INDEX);
        return (favor ? favor->QTY : 0) >= condition.NEED_QTY;
    }
    case Condition::Kind::Clothes:
        // An ending asks only that the costume is owned.
        return episode.IsEnding() ? Held(call, condition.NEED_INDEX) >= condition.NEED_QTY
                                  : WornBy(call, kPlayerCharacter) == condition.NEED_INDEX;
    // Clears outlast the round, so an episode cleared in an earlier one counts.
    case Condition::Kind::Story: return story.CLEAR.contains(condition.NEED_INDEX);
    case Condition::Kind::Character: return true;
    // A condition of an unknown kind keeps the episode shut.
    default: return false;
    }
}

/// Refuses an episode that the player has not come to, price apart.
void RequireReached(const Call& call, const EpisodeRow& episode) {
    const Story& story = call.player.STORY;
    if (episode.TYPE == Episode::Gift) {
        // GIFT lists by character the gifts sent this round. The episode opens once the item in
        // its PAY has gone to any of them, so PAY is no price here.
        const auto hasGift = [&](const auto& gifts) { return gifts.second.contains(episode.PAY.NEED_INDEX); };
        return Require(std::ranges::any_of(story.GIFT, hasGift), Error::OutOfOrder);
    }
    // A memory that has been bought stays open, whatever the scene and its conditions.
    if (episode.TYPE == Episode::Memory && story.PURCHASE_STORY.contains(episode.INDEX))
        return;
    Require(!episode.IsOnStoryLine() || episode.SCENE_NUMBER.CURRENT == story.SCENE_NUMBER, Error::OutOfOrder);
    Require(
        std::ranges::all_of(episode.IF, [&](const Condition& condition) { return Holds(call, episode, condition); }),
        Error::ConditionNotMet);
}

bool MustBeBought(const Call& call, const EpisodeRow& episode) {
    // A memory needs a purchase on record even if its price is zero; other episodes need one only
    // for a quantity other than zero. Gift episodes are left out because their PAY names the gift
    // to be sent.
    const bool hasPrice =
        episode.TYPE == Episode::Memory || (episode.TYPE != Episode::Gift && episode.PAY.NEED_QTY != 0);
    return hasPrice && !call.player.STORY.PURCHASE_STORY.contains(episode.INDEX);
}

bool IsStoryObject(const Call& call, const Price& price) {
    return call.tables.KindOf(price.NEED_INDEX) == ItemRow::Kind::Object;
}

/// A story object opens its choices by being held; it is not used up.
bool IsPaidFor(const Call& call, const ChoiceRow& choice) {
    if (IsStoryObject(call, choice.PAY))
        return Held(call, choice.PAY.NEED_INDEX) > 0;
    return choice.PAY.NEED_QTY == 0 || call.player.STORY.PURCHASE_SELECT.contains(choice.SELECT_INDEX);
}

// Runs after an ending and also as an operation of its own. All that is limited to once a round
// must be cleared here, or it would stay used up in the next.
void BeginNextRound(Call& call) {
    Story& story = call.player.STORY;
    ++story.ROUND;
    story.SCENE_NUMBER = 0;
    story.FAVOR.clear();
    story.GIFT.clear();
    story.CRITICAL.clear();
    call.ledger.REWARDED_CHOICES.clear();
    call.ledger.FAVORED_GROUPS.clear();
}

void Start(Call& call) {
    const EpisodeRow& episode = call.tables.DIRECTION_SEQ.At(call.Get("INDEX"));
    Story& story = call.player.STORY;
    // A replay skips the checks of scene and conditions, which the player may no longer meet in a
    // later round.
    if (story.CLEAR.contains(episode.INDEX) && !MustBeBought(call, episode))
        return;
    RequireReached(call, episode);
    if (MustBeBought(call, episode)) {
        Spend(call, episode.PAY.NEED_INDEX, episode.PAY.NEED_QTY);
        story.PURCHASE_STORY[episode.INDEX] = {episode.INDEX, call.now};
    }
}

/// Checks the choices that a clear reports and adds their favour, that of one option for each group.
Stamps SettleChoices(Call& call) {
    Stamps taken = MemberOr<Stamps>(call.request, "SELECT");
    for (auto& [index, time] : taken) {
        const ChoiceRow& choice = call.tables.SELECT.At(index);
        Require(IsPaidFor(call, choice), Error::ConditionNotMet);
        // The map is stored with the clear, so the client's time gives way to the server's.
        time = call.now;
        // The mark fails to go in when the group already has one this round. If two options of one
        // group are reported, both are kept in the record but only the first adds favour.
        if (!call.ledger.FAVORED_GROUPS.emplace(choice.GROUP_CODE, call.now).second)
            continue;
        // Items are passed over because RewardChoice hands them out.
        for (const Reward& reward : choice.REWARD) {
            if (reward.TYPE == Reward::Kind::Favor)
                AddFavor(call, reward.ITEM_CODE, reward.QTY);
        }
    }
    return taken;
}

// Recognises a clear that is sent again. An ending cleared in round 3 has already moved the player
// to round 4, scene 0, so its record is one round behind; it counts as a repeat until the scene
// moves on.
bool WasJustCleared(const Story& story, const EpisodeRow& episode) {
    const ClearedEpisode* cleared = story.CLEAR.Find(episode.INDEX);
    const bool endedLastRound =
        cleared && episode.IsEnding() && cleared->ROUND == story.ROUND - 1 && story.SCENE_NUMBER == 0;
    return endedLastRound || story.IsClearedThisRound(episode.INDEX);
}

void Clear(Call& call) {
    const EpisodeRow& episode = call.tables.DIRECTION_SEQ.At(call.Get("INDEX"));
    Story& story = call.player.STORY;
    call.isRepeat = WasJustCleared(story, episode);
    if (call.isRepeat)
        return;
    RequireReached(call, episode);
    Require(!MustBeBought(call, episode), Error::OutOfOrder);

    // This must come before BeginNextRound: the record needs the round in which the episode was
    // cleared, and the favour added here belongs to that round as well.
    story.CLEAR[episode.INDEX] = {episode.INDEX, story.ROUND, call.now, SettleChoices(call)};
    Grant(call, episode.REWARD);
    // Leaves a reward waiting for ClaimEpisodeReward. There is room for one, so the next main
    // episode replaces a reward that was not claimed.
    if (episode.TYPE == Episode::Main)
        story.REWARD_SCENE_NUMBER = episode.SCENE_NUMBER.CURRENT;
    // The flag tells whether the episode had conditions to meet.
    if (episode.TYPE == Episode::Critical)
        story.CRITICAL[episode.INDEX] = !episode.IF.empty();

    if (episode.IsEnding())
        BeginNextRound(call);
    else if (episode.IsOnStoryLine())
        story.SCENE_NUMBER = episode.SCENE_NUMBER.NEXT;
}

/// Only a special scene may be passed by.
void Skip(Call& call) {
    const int next = call.Get("NEXT_SCENE_NUMBER");
    int& scene = call.player.STORY.SCENE_NUMBER;
    // Being at the target already is accepted too, so that a skip sent twice does no harm: with a
    // special scene leading from 4 to 5, the first call moves to 5 and the second changes nothing.
    const auto leadsThere = [&](const EpisodeRow& episode) {
        return episode.TYPE == Episode::Special && episode.SCENE_NUMBER.NEXT == next &&
               (scene == episode.SCENE_NUMBER.CURRENT || scene == next);
    };
    Require(std::ranges::any_of(call.tables.DIRECTION_SEQ, leadsThere), Error::OutOfOrder);
    scene = next;
}

void ClaimEpisodeReward(Call& call) {
    const Value reward = call.HasWatchedVideo() ? Value::EpisodeRewardForVideo : Value::EpisodeReward;
    // Reading and zeroing in one step makes each waiting reward payable once. When nothing waits,
    // a player who has never claimed cannot be repeating a claim and is refused outright.
    if (std::exchange(call.player.STORY.REWARD_SCENE_NUMBER, 0) == 0) {
        Require(call.ledger.HAS_CLAIMED_EPISODE_REWARD, Error::OutOfOrder);
        return call.RepeatOrRefuse(Error::OutOfOrder);
    }
    call.ledger.HAS_CLAIMED_EPISODE_REWARD = true;
    Grant(call, kGems, call.tables.Get(reward));
}

void BuyChoice(Call& call) {
    const ChoiceRow& choice = call.tables.SELECT.At(call.Get("INDEX"));
    Require(choice.PAY.NEED_QTY != 0 && !IsStoryObject(call, choice.PAY), Error::NotOnOffer);
    // The purchase outlasts the round, so a choice is paid for once and asking again costs
    // nothing.
    if (IsPaidFor(call, choice))
        return;
    Spend(call, choice.PAY.NEED_INDEX, choice.PAY.NEED_QTY);
    call.player.STORY.PURCHASE_SELECT[choice.SELECT_INDEX] = {choice.SELECT_INDEX, call.now};
}

/// Items are given now, once a round. Favour is only shown: it counts when the episode is cleared.
void RewardChoice(Call& call) {
    const ChoiceRow& choice = call.tables.SELECT.At(call.Get("INDEX"));
    Require(IsPaidFor(call, choice), Error::ConditionNotMet);
    // The mark goes in only the first time in a round, so a failed insertion means that the items
    // were already given.
    call.isRepeat = !call.ledger.REWARDED_CHOICES.emplace(choice.SELECT_INDEX, call.now).second;
    for (const Reward& reward : choice.REWARD) {
        const bool isFavor = reward.TYPE == Reward::Kind::Favor;
        // Items are left out on a repeat. Favour is left out once a clear has counted the group,
        // since a further clear this round would add none.
        if (isFavor ? call.ledger.FAVORED_GROUPS.contains(choice.GROUP_CODE) : call.isRepeat)
            continue;
        call.choiceRewards.push_back(reward);
        if (!isFavor)
            Grant(call, reward.ITEM_CODE, reward.QTY);
    }
}

void SendGift(Call& call) {
    const ItemRow& gift = call.tables.ITEM.At(call.Get("ITEM_CODE"));
    const CharacterRow& taker = call.tables.CHARACTER.At(call.Get("CHARACTER_INDEX"));
    // A gift marked with the player's character suits everyone; any other suits only the character
    // it names.
    const bool suits = gift.CHAR_CODE == kPlayerCharacter || gift.CHAR_CODE == taker.INDEX;
    Require(gift.ITEM_TYPE == ItemRow::Kind::Gift && suits && taker.INDEX != kPlayerCharacter, Error::BadValue);
    Story& story = call.player.STORY;
    Require(taker.UNLOCK == 0 || story.IsClearedThisRound(taker.UNLOCK), Error::ConditionNotMet);

    // Each character takes a given item once a round. The same mark opens gift episodes in
    // RequireReached.
    if (!story.GIFT[taker.INDEX].emplace(gift.ITEM_CODE, call.now).second)
        return call.RepeatOrRefuse(Error::LimitReached);
    Spend(call, gift.ITEM_CODE, 1);
    AddFavor(call, taker.INDEX, gift.FAVOR);
}

void InputName(Call& call) {
    SetName(call, call.Get<std::string>("NAME"));
}

void UseHint(Call& call) {
    Spend(call, kHints, 1);
}

} // namespace

void StoryFunction(Call& call) {
    RunOperation(call, {
                           {2, SendGift},
                           {3, BuyChoice},
                           {4, RewardChoice},
                           {6, InputName},
                           {7, BeginNextRound},
                           {8, UseHint},
                           {9, Skip},
                           {10, ClaimEpisodeReward},
                           {11, Clear},
                           {12, Start},
                       });
}

} // namespace GameServer
