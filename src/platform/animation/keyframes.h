#pragma once

#include <algorithm>
#include <vector>

/// Where a moment lies among keys: between `from` and `to`, or on one that is both.
template <class Key>
struct KeySpan {
    const Key& from;
    const Key& to;
    float progress;
};

/// There is at least one key, and they are in order of their `time`. The first and the last hold before and after.
template <class Key>
[[nodiscard]] KeySpan<Key> FindKeySpan(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return {*next, *next, 0};
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return {last, last, 0};
    return {last, *next, (time - last.time) / (next->time - last.time)};
}

/// Unlike `Lerp`, it is exact between equal values, so that a pause in an animation changes nothing.
template <class Value>
[[nodiscard]] Value Blended(const Value& from, const Value& to, float share) {
    return share == 1 ? to : from + (to - from) * share;
}
