#pragma once

#include "data/lookup.h"

/// Adds the entry's quantity to that of the same item in `list`, or else appends the entry.
template <class Entry>
void AddQuantity(std::vector<Entry>& list, const Entry& entry) {
    if (Entry* held = FindBy(list, &Entry::ITEM_CODE, entry.ITEM_CODE))
        held->QTY += entry.QTY;
    else
        list.push_back(entry);
}
