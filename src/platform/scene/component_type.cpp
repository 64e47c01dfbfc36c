/*
 * Looks up component types by name in a map that is built on first use.
 */
#include "platform/scene/component_type.h"

#include <map>

namespace ComponentRegistry {

namespace {

// The keys are views, so each name's text must outlive the map.
std::map<std::string_view, Entry>& Entries() {
    static std::map<std::string_view, Entry> entries{{"Node", {.isElement = true}}};
    return entries;
}

} // namespace

// A name already present keeps its entry, and the answer is false.
bool Add(std::string_view name, Entry entry) {
    return Entries().emplace(name, std::move(entry)).second;
}

const Entry* Find(std::string_view name) {
    const auto found = Entries().find(name);
    return found == Entries().end() ? nullptr : &found->second;
}

} // namespace ComponentRegistry
