#pragma once

#include "base/describe.h"

#include <cstdint>
#include <map>
#include <queue>
#include <vector>

/// An amount of an item: a holding, a price or a reward.
struct ItemQtyData {
    int ITEM_CODE = 0;
    int QTY = 0;
    std::int64_t DT = 0;
};
BOOST_DESCRIBE_STRUCT(ItemQtyData, (), (ITEM_CODE, QTY, DT))

struct IndexQtyData {
    int INDEX = 0;
    int QTY = 0;
};
BOOST_DESCRIBE_STRUCT(IndexQtyData, (), (INDEX, QTY))

/// A reward that may also be favour; then `ITEM_CODE` is the character.
struct SelectRewardData : ItemQtyData {
    enum class kTYPE { Favor = 1, Item = 2 };

    kTYPE TYPE{};
};
BOOST_DESCRIBE_STRUCT(SelectRewardData, (ItemQtyData), (TYPE))

/// What a request has won, in the order in which to show it. Each `QTY` is the gain.
using RewardQueue = std::queue<ItemQtyData>;

/// What the player has picked from the select boxes of each mail, by `MAIL_ID`.
using SelectedItems = std::map<std::int64_t, std::vector<SelectRewardData>>;
