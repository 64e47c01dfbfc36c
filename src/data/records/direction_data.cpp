/*
 * Decides whether the player may have an episode by checking its `IF` entries against the record
 * in `DataManager`. An episode with no entries is open to anyone.
 */
#include "data/records/direction_data.h"

#include "data/data_manager.h"

#include <algorithm>

bool DirectionData::IsCondition() const {
    return std::ranges::all_of(IF, [this](const IfData& need) { return IsCondition(need.NEED_TYPE, need.NEED_INDEX); });
}

bool DirectionData::IsCondition(IfData::kTYPE type, int index) const {
    const auto need = std::ranges::find_if(
        IF, [&](const IfData& entry) { return entry.NEED_TYPE == type && entry.NEED_INDEX == index; });
    if (need == IF.end())
        return false;

    const DataManager& data = DataManager::Instance();
    switch (type) {
    // `NEED_QTY` matters for favour alone: with 30 needed, 30 is enough and 29 is not.
    case IfData::kTYPE::Favor: return data.GetFavor(index) >= need->NEED_QTY;
    case IfData::kTYPE::Clothes: return data.GetUserCostumeState(static_cast<int>(kCHARACTER::Player)) == index;
    case IfData::kTYPE::Story: return data.IsClearStoryAll(index);
    case IfData::kTYPE::Character: return true;
    }
    return false;
}
