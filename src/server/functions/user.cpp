/*
 * Handles what a player does outside the story, shop and missions: name, attendance, puzzle,
 * costumes, sharing and the lobby. UserFunction picks one handler by API_TYPE, and the handlers
 * change the player's record and the ledger in place. Attendance, the puzzle reward and sharing
 * leave a date or day behind; finding it set, they flag the call as a repeat and pay nothing.
 */
#include "server/functions/functions.h"
#include "server/rules/holdings.h"
#include "server/rules/upkeep.h"

namespace GameServer {

namespace {

constexpr int kFirstAttendance = 1;

void Fetch(Call& call) {
    // A fetch can give the first name but not change one.
    if (FindMember(call.request, "NAME") && call.player.NAME.empty())
        SetName(call, call.Get<std::string>("NAME"));
    call.isFetch = true;
}

void Attend(Call& call) {
    const AttendanceRow& row = call.tables.ATTENDANCE.At(call.Get("INDEX"));
    const int factor = call.HasWatchedVideo() ? 2 : 1;
    // This comes before the check of order, which a repeated first attendance would fail because
    // its index is already on record.
    if (call.ledger.ATTENDANCE_DAY == call.ledger.DAY) {
        call.isRepeat = true;
        return;
    }

    Attendance& attendance = call.player.ATTENDANCE;
    // Both sides must agree: the first row is for a player with no attendance on record, and such
    // a player can take no other.
    Require((row.INDEX == kFirstAttendance) == (attendance.INDEX == 0), Error::OutOfOrder);
    attendance = {row.INDEX, attendance.COUNT + 1, call.now};
    call.ledger.ATTENDANCE_DAY = call.ledger.DAY;
    for (const ItemQty& reward : row.REWARD)
        Grant(call, reward.ITEM_CODE, reward.QTY * factor);
}

std::vector<int> PuzzlePieces(const Call& call) {
    std::vector<int> pieces;
    for (const ItemRow& item : call.tables.ITEM) {
        if (item.ITEM_TYPE == ItemRow::Kind::Puzzle)
            pieces.push_back(item.ITEM_CODE);
    }
    return pieces;
}

void ClaimPuzzleReward(Call& call) {
    if (call.player.PUZZLE_REWARD_DT != 0) {
        call.isRepeat = true;
        return;
    }
    const std::vector<int> pieces = PuzzlePieces(call);
    // The test for an empty list matters, as all_of holds for no pieces and would give the reward
    // away.
    Require(!pieces.empty() && std::ranges::all_of(pieces, [&](int piece) { return Held(call, piece) > 0; }),
            Error::NotEnough);
    call.player.PUZZLE_REWARD_DT = call.now;
    Post(call, {.TYPE = Mail::Kind::PuzzleReward, .REWARD = call.settings.PUZZLE_REWARD});
}

void ExchangePuzzlePieces(Call& call) {
    int owed = call.tables.Get(Value::PiecesPerExchange);
    Require(owed > 0, Error::NotOnOffer);
    for (const int piece : PuzzlePieces(call)) {
        // One piece of each kind stays with the player. With 5 owed and 4, 1 and 3 held, it takes
        // 3, 0 and 2.
        const int taken = std::clamp(Held(call, piece) - 1, 0, owed);
        Spend(call, piece, taken);
        owed -= taken;
    }
    // Pieces have been spent by now even if they fall short; the refusal rolls that back.
    Require(owed == 0, Error::NotEnough);
    Grant(call, kGems, call.tables.Get(Value::ExchangeReward));
}

void EquipCostume(Call& call) {
    const int character = call.Get("CHAR_INDEX");
    const CostumeRow& costume = call.tables.COSTUME.At(call.Get("CLOTHES_INDEX"));
    Require(costume.CHAR_CODE == character, Error::BadValue);
    Require(MayWear(call, costume), Error::NotEnough);
    call.player.CLOTHES[CostumeKey(character)] = {character, costume.INDEX};
}

/// Pays once for each costume or picture and network. A picture is named by its episode.
void ShareOnNetwork(Call& call) {
    const auto kind = call.Get<Share::Kind>("TYPE");
    const int index = call.Get("INDEX");
    const auto network = call.Get<std::string>("SNS_TYPE");
    // Unknown kinds and networks must stop here, because the code below takes whatever is not a
    // costume for a picture and whatever is not Instagram for Twitter.
    Require(!EnumName(kind).empty() && (network == "Instagram" || network == "Twitter"), Error::BadValue);

    const bool isCostume = kind == Share::Kind::Clothes;
    Require(isCostume ? MayWear(call, call.tables.COSTUME.At(index)) : call.player.STORY.CLEAR.contains(index),
            Error::ConditionNotMet);

    Share& share = (isCostume ? call.player.SHARE.CLOTHES : call.player.SHARE.ILLUST)[index];
    share.TYPE = kind;
    share.INDEX = index;
    // Each network has its own date, so the same costume or picture pays once on either.
    Time& shared = network == "Instagram" ? share.INSTAGRAM_DT : share.TWITTER_DT;
    call.isRepeat = shared != 0;
    if (call.isRepeat)
        return;
    shared = call.now;
    Grant(call, kGems, call.tables.Get(isCostume ? Value::CostumeShareReward : Value::PictureShareReward));
}

// The field is a template argument, so one handler serves several dates. Later calls leave the
// first date as it is.
template <Time Record::*Moment>
void NoteFirstTime(Call& call) {
    if (call.player.*Moment == 0)
        call.player.*Moment = call.now;
}

void ChangeLobbyCharacter(Call& call) {
    const int character = call.Get("CHAR_INDEX");
    // A default costume of zero marks a character that does not exist.
    Require(DefaultCostume(character) != 0, Error::UnknownIndex);
    call.player.LOBBY_CHAR = character;
}

} // namespace

void UserFunction(Call& call) {
    RunOperation(call, {
                           {1, Fetch},
                           {3, ClaimPuzzleReward},
                           {4, EquipCostume},
                           {5, ShareOnNetwork},
                           {6, NoteFirstTime<&Record::REVIEW>},
                           {7, ExchangePuzzlePieces},
                           {8, NoteFirstTime<&Record::TUTORIAL>},
                           {12, Attend},
                           {15, ChangeLobbyCharacter},
                       });
}

} // namespace GameServer
