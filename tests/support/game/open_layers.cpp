/*
 * Names the layers now showing by their classes, asking the game manager afresh on each call and
 * keeping nothing between calls.
 */
#include "support/game/open_layers.h"

#include "framework/layers/game_manager.h"

#include <algorithm>

using namespace Quillmoor;

namespace {

constexpr const char* kMessagePopup = "UIPopUp";

std::string ClassName(const QLayer& layer) {
    return TypeName(typeid(layer));
}

} // namespace

std::vector<std::string> OpenLayers() {
    const GameManager& game = GameManager::Instance();
    std::vector<Ref<QLayer>> layers = game.GetLayers();
    std::erase_if(layers, [](const QLayer* layer) { return !layer->GetNode().IsActiveInHierarchy(); });
    // False sorts before true, so the busy flag outweighs being on top, which outweighs depth. An
    // ordinary layer at depth 5, the top one at 3 and a busy overlay at 1 come out in just that
    // order.
    std::ranges::stable_sort(layers, {}, [top = game.GetTopLayer()](const QLayer* layer) {
        return std::tuple(layer->IsBusyOverlay(), layer == top, layer->Depth());
    });

    std::vector<std::string> names;
    for (const QLayer* layer : layers)
        names.push_back(ClassName(*layer));
    if (game.IsActivePopup())
        names.emplace_back(kMessagePopup);
    return names;
}

std::string TopLayer() {
    const GameManager& game = GameManager::Instance();
    const QLayer* top = game.GetTopLayer();
    return game.IsActivePopup() ? kMessagePopup : top ? ClassName(*top) : "";
}
