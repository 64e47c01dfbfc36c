/*
 * Stores layers in a vector of slots searched by class. A removed layer leaves its slot empty for
 * reuse, so the other layers keep their places and their listing order.
 */
#include "framework/layers/layer_registry.h"

#include <algorithm>

namespace Quillmoor {

void LayerRegistry::Add(Type key, QLayer& layer) {
    // A layer that was destroyed behind the stack's back still holds its slot.
    Remove(key);
    if (m_FreeSlots.empty()) {
        m_Slots.push_back({key, &layer});
        return;
    }
    m_Slots[m_FreeSlots.back()] = {key, &layer};
    m_FreeSlots.pop_back();
}

void LayerRegistry::Remove(Type key) {
    // The key sought is never empty, so empty slots cannot match.
    const auto slot = std::ranges::find(m_Slots, std::optional(key), &Slot::key);
    if (slot == m_Slots.end())
        return;
    *slot = {};
    // Slots are emptied and not erased, because erasing would shift the indexes kept here. After
    // removing slot 0 and then slot 2, the next new layer takes 2 and the one after it 0.
    m_FreeSlots.push_back(static_cast<std::size_t>(slot - m_Slots.begin()));
}

QLayer* LayerRegistry::Find(Type key) const {
    const auto slot = std::ranges::find(m_Slots, std::optional(key), &Slot::key);
    return slot == m_Slots.end() ? nullptr : slot->layer.Get();
}

std::optional<Type> LayerRegistry::KeyOf(const QLayer* layer) const {
    const auto slot = std::ranges::find_if(m_Slots, [layer](const Slot& held) { return held.layer == layer; });
    return slot == m_Slots.end() ? std::nullopt : slot->key;
}

std::vector<Ref<QLayer>> LayerRegistry::Layers() const {
    std::vector<Ref<QLayer>> layers;
    for (const Slot& slot : m_Slots) {
        if (slot.layer)
            layers.push_back(slot.layer);
    }
    return layers;
}

} // namespace Quillmoor
