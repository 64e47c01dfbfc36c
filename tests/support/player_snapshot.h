/*
 * Writes the user data to JSON and sorts chosen lists by the dumped text of their entries, so that
 * two records which differ only in the order of those lists compare equal.
 */
#pragma once

#include "base/record.h"
#include "data/data_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

/// The client's player record, with the lists that have no order sorted.
inline Json PlayerSnapshot() {
    Json record;
    WriteJson(record, *DataManager::Instance().UserData());
    const auto sort = [](Json& list) {
        std::ranges::sort(list.get_ref<Json::array_t&>(), {}, [](const Json& entry) { return entry.dump(); });
    };
    // Inner lists go first, because the sorts below compare dumped text, which includes the order
    // of the items.
    for (Json& gift : record["STORY"]["GIFT"])
        sort(gift["ITEM"]);
    for (Json& part : record["STORY"]) {
        if (part.is_array())
            sort(part);
    }
    for (const char* list : {"ITEM", "USED_ITEM", "CLOTHES", "SHARE"})
        sort(record[list]);
    return record;
}
