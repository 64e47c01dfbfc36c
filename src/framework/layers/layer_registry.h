#pragma once

#include "framework/objects/q_layer.h"
#include "framework/objects/type.h"

#include <optional>

namespace Quillmoor {

/// The open layers, one for each class. They are listed in slot order, which breaks ties of depth: a new layer takes
/// the slot freed last, or else a new one at the end.
class LayerRegistry {
public:
    void Add(Type key, QLayer& layer);
    void Remove(Type key);

    [[nodiscard]] QLayer* Find(Type key) const;
    [[nodiscard]] std::optional<Type> KeyOf(const QLayer* layer) const;
    [[nodiscard]] std::vector<Ref<QLayer>> Layers() const;

private:
    struct Slot {
        std::optional<Type> key;
        Ref<QLayer> layer;
    };

    std::vector<Slot> m_Slots;
    std::vector<std::size_t> m_FreeSlots;
};

} // namespace Quillmoor
