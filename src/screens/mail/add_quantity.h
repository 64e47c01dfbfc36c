#pragma once

#include "data/lookup.h"

#include <algorithm>
#include <climits>
#include <cstdint>

/// Adds the entry's quantity to that of the same item in `list`, or else appends the entry. A sum beyond what an `int`
/// holds stops at its limit.
template <class Entry>
void AddQuantity(std::vector<Entry>& list, const Entry& entry) {
    if (Entry* held = FindBy(list, &Entry::ITEM_CODE, entry.ITEM_CODE)) {
        const std::int64_t sum = std::int64_t{held->QTY} + entry.QTY;
        held->QTY = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
    } else {
        list.push_back(entry);
    }
}
