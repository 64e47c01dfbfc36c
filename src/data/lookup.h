#pragma once

#include <algorithm>
#include <memory>
#include <vector>

/// The first record whose `field` equals `value`, or none.
template <class List, class Field, class Value>
[[nodiscard]] auto* FindBy(List& list, Field field, const Value& value) {
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : std::to_address(found);
}

/// The rows that `keep` accepts, in order.
template <class Row, class Predicate>
[[nodiscard]] std::vector<const Row*> RowsWhere(const std::vector<Row>& table, Predicate keep) {
    std::vector<const Row*> rows;
    for (const Row& row : table) {
        if (keep(row))
            rows.push_back(&row);
    }
    return rows;
}

[[nodiscard]] inline bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}
