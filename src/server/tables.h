/*
 * Holds the game's data tables as plain row structs and gives the rules one object to look them up
 * in. Boost.Describe lists the members of each row, so generic code can reach them by name. A
 * lookup goes through Table, which searches for the first row with a given key: Find lets the
 * caller handle a miss, while At refuses the request. The helpers of Tables build on Find and turn
 * a missing row into a neutral answer.
 */
#pragma once

#include "server/errors.h"
#include "server/player.h"

#include <algorithm>

// The game's tables, as far as the rules read them.

namespace GameServer {

inline constexpr int kGems = 200;
inline constexpr int kHints = 201;
inline constexpr int kAdRemoval = 202;
/// The player's own character. As a gift's taker it means "anyone".
inline constexpr int kPlayerCharacter = 1;

/// Rows of the table VALUE. Rewards and prices are gems, times seconds.
enum class Value {
    // Each number is the INDEX of a row in VALUE, since Get casts the enumerator straight to the
    // key it searches for. A number that differs from the data finds no row and reads as 0.
    ShopVideoReward = 30000,
    ShopVideoDelay = 30001,
    ShopVideosPerDay = 30002,
    MissionTime = 30005,
    MissionChangePrice = 30006,
    MissionChangeVideoDelay = 30007,
    MissionCutForVideo = 30008,
    MissionCutVideoDelay = 30009,
    MissionCutPrice = 30010,
    MissionCutForGems = 30011,
    CostumeShareReward = 30013,
    PictureShareReward = 30014,
    CostumeSalePrice = 30020,
    Package322Episode = 30021,
    Package322Time = 30022,
    Package323Episode = 30023,
    Package323Time = 30024,
    Package327Episode = 30025,
    Package327Time = 30026,
    EpisodeReward = 30027,
    PiecesPerExchange = 30030,
    ExchangeReward = 30031,
    EpisodeRewardForVideo = 30039,
};

struct ValueRow {
    int INDEX = 0;
    int VALUE = 0;
};
// The description holds only the members listed here, under these names. A new field has to join
// the list, and a renamed one is renamed for whatever reads the description.
BOOST_DESCRIBE_STRUCT(ValueRow, (), (INDEX, VALUE))

struct Reward {
    // Starts at 1, unlike the other kinds here, so a zeroed TYPE is neither of the two.
    enum class Kind { Favor = 1, Item = 2 };

    /// The character, when it is favour.
    int ITEM_CODE = 0;
    int QTY = 0;
    Kind TYPE = Kind::Item;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (ITEM_CODE, QTY, TYPE))

struct Prize {
    int ITEM_CODE = 0;
    int QTY = 0;
    /// Its weight in the draw.
    int PROB = 0;
};
BOOST_DESCRIBE_STRUCT(Prize, (), (ITEM_CODE, QTY, PROB))

struct Price {
    int NEED_INDEX = 0;
    int NEED_QTY = 0;
};
BOOST_DESCRIBE_STRUCT(Price, (), (NEED_INDEX, NEED_QTY))

struct ItemRow {
    // Numbered by position, from None at 0 to CutScene at 8, so a kind inserted in the middle
    // shifts those after it. The shop counts differently: Goods is 1 here but 0 in ShopRow, so the
    // two must not be cast into each other.
    enum class Kind { None, Goods, Gift, Object, Clothes, Puzzle, Select, Random, CutScene };

    Kind ITEM_TYPE = Kind::None;
    int ITEM_CODE = 0;
    int CHAR_CODE = 0;
    int FAVOR = 0;
};
BOOST_DESCRIBE_STRUCT(ItemRow, (), (ITEM_TYPE, ITEM_CODE, CHAR_CODE, FAVOR))

struct RandomBoxRow {
    int INDEX = 0;
    std::vector<Prize> REWARD_LIST;
};
BOOST_DESCRIBE_STRUCT(RandomBoxRow, (), (INDEX, REWARD_LIST))

struct SelectBoxRow {
    int INDEX = 0;
    int SELECT_QTY = 0;
    std::vector<Reward> REWARD_LIST;
};
BOOST_DESCRIBE_STRUCT(SelectBoxRow, (), (INDEX, SELECT_QTY, REWARD_LIST))

struct ShopRow {
    enum class Kind { Goods, Package, Limited, Object, Clothes };

    int INDEX = 0;
    bool ACTIVE = false;
    Kind TYPE = Kind::Goods;
    ItemQty PAYMENT;
    /// An episode that must have been cleared, or 0.
    int IF_INDEX = 0;
    int DAILY_MAX_PURCHASE = 0;
    int MAX_PURCHASE = 0;
    std::vector<ItemQty> REWARD;
    Time STDT = 0;
    Time EDDT = 0;
};
BOOST_DESCRIBE_STRUCT(ShopRow, (),
                      (INDEX, ACTIVE, TYPE, PAYMENT, IF_INDEX, DAILY_MAX_PURCHASE, MAX_PURCHASE, REWARD, STDT, EDDT))

struct SceneStep {
    int CURRENT = 0;
    int NEXT = 0;
};
BOOST_DESCRIBE_STRUCT(SceneStep, (), (CURRENT, NEXT))

struct Condition {
    enum class Kind { None, Favor, Clothes, Story, Character };

    Kind NEED_TYPE = Kind::None;
    int NEED_INDEX = 0;
    int NEED_QTY = 0;
};
BOOST_DESCRIBE_STRUCT(Condition, (), (NEED_TYPE, NEED_INDEX, NEED_QTY))

struct EpisodeRow {
    enum class Kind { Prologue, Main, Critical, Gift, Ending, Special, Memory, Hidden };

    int INDEX = 0;
    SceneStep SCENE_NUMBER;
    Kind TYPE = Kind::Prologue;
    /// For a gift episode, the gift that starts it.
    Price PAY;
    std::vector<Condition> IF;
    std::vector<ItemQty> REWARD;

    [[nodiscard]] bool IsEnding() const { return TYPE == Kind::Ending || TYPE == Kind::Hidden; }
    // Names the kinds to leave out, so a new kind counts as story until it is added here. Both
    // kinds of ending pass this test as well.
    [[nodiscard]] bool IsOnStoryLine() const { return TYPE != Kind::Gift && TYPE != Kind::Memory; }
};
BOOST_DESCRIBE_STRUCT(EpisodeRow, (), (INDEX, SCENE_NUMBER, TYPE, PAY, IF, REWARD))

struct ChoiceRow {
    int GROUP_CODE = 0;
    int SELECT_INDEX = 0;
    Price PAY;
    std::vector<Reward> REWARD;
};
BOOST_DESCRIBE_STRUCT(ChoiceRow, (), (GROUP_CODE, SELECT_INDEX, PAY, REWARD))

struct CharacterRow {
    int INDEX = 0;
    int UNLOCK = 0;
};
BOOST_DESCRIBE_STRUCT(CharacterRow, (), (INDEX, UNLOCK))

struct CostumeRow {
    int INDEX = 0;
    int CHAR_CODE = 0;
};
BOOST_DESCRIBE_STRUCT(CostumeRow, (), (INDEX, CHAR_CODE))

struct MissionRow {
    int INDEX = 0;
    std::vector<Prize> REWARD;
};
BOOST_DESCRIBE_STRUCT(MissionRow, (), (INDEX, REWARD))

struct AttendanceRow {
    int INDEX = 0;
    std::vector<ItemQty> REWARD;
};
BOOST_DESCRIBE_STRUCT(AttendanceRow, (), (INDEX, REWARD))

template <class Row, int Row::*Key = &Row::INDEX>
struct Table : std::vector<Row> {
    /// The first row with that key, or none.
    [[nodiscard]] const Row* Find(std::int64_t key) const {
        // A linear search that compares the Key member of the rows with the full 64-bit key. The
        // key is not narrowed first: 4294967297 matches nothing, where a cut to 32 bits would turn
        // it into 1. The pointer leads into the vector, so it lasts only until the rows move.
        const auto found = std::ranges::find(*this, key, Key);
        return found == this->end() ? nullptr : &*found;
    }

    /// The same, but a miss refuses the request.
    [[nodiscard]] const Row& At(std::int64_t key) const {
        const Row* row = Find(key);
        // Has to leave the function when the row is missing, because the next line dereferences
        // it.
        Require(row != nullptr, Error::UnknownIndex);
        return *row;
    }
};

/// Each field is named after the table that fills it.
struct Tables {
    Table<ValueRow> VALUE;
    // Rows of ITEM have no INDEX, so their key member has to be named.
    Table<ItemRow, &ItemRow::ITEM_CODE> ITEM;
    Table<RandomBoxRow> RANDOMITEM;
    Table<SelectBoxRow> SELECTITEM;
    Table<ShopRow> SHOP;
    Table<EpisodeRow> DIRECTION_SEQ;
    Table<ChoiceRow, &ChoiceRow::SELECT_INDEX> SELECT;
    Table<CharacterRow> CHARACTER;
    Table<CostumeRow> COSTUME;
    Table<MissionRow> MISSION;
    Table<AttendanceRow> ATTENDANCE;

    /// 0 when the row is missing.
    [[nodiscard]] int Get(Value key) const {
        const ValueRow* row = VALUE.Find(static_cast<int>(key));
        return row ? row->VALUE : 0;
    }

    // A row value of 90 gives 90 * kSecond, and a missing row gives 0.
    [[nodiscard]] Time Duration(Value key) const { return Get(key) * kSecond; }

    [[nodiscard]] ItemRow::Kind KindOf(int item) const {
        // An unknown code gives None, the same as a row whose type was left at its default, so a
        // caller can compare kinds without checking for the row first.
        const ItemRow* row = ITEM.Find(item);
        return row ? row->ITEM_TYPE : ItemRow::Kind::None;
    }
};
BOOST_DESCRIBE_STRUCT(Tables, (),
                      (VALUE, ITEM, RANDOMITEM, SELECTITEM, SHOP, DIRECTION_SEQ, SELECT, CHARACTER, COSTUME, MISSION,
                       ATTENDANCE))

} // namespace GameServer
