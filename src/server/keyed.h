#pragma once

#include "base/record.h"
#include "base/text.h"

#include <map>

namespace GameServer {

using ::ReadJson;
using ::WriteJson;

/// A collection as the wire has it: a JSON object whose keys are the identifiers, in decimal.
template <class T, class Key = std::int64_t>
struct Keyed : std::map<Key, T> {
    /// Empty when there is no such entry.
    [[nodiscard]] const T* Find(const Key& key) const {
        const auto found = this->find(key);
        return found == this->end() ? nullptr : &found->second;
    }
};

template <class T, class Key>
bool ReadJson(const Json& node, Keyed<T, Key>& entries) {
    if (!IsJsonObject(node))
        return false;
    ForEachChild(node, [&](const std::string& key, const Json& child) {
        if constexpr (std::is_same_v<Key, std::string>)
            ReadJson(child, entries[key]);
        else if (const auto number = ParseInt64(key))
            ReadJson(child, entries[*number]);
    });
    return true;
}

template <class T, class Key>
void WriteJson(Json& node, const Keyed<T, Key>& entries) {
    MakeJsonObject(node);
    for (const auto& [key, value] : entries) {
        if constexpr (std::is_same_v<Key, std::string>)
            WriteJson(AddMember(node, key), value);
        else
            WriteJson(AddMember(node, std::to_string(key)), value);
    }
}

} // namespace GameServer
