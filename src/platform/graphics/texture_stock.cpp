#include "platform/graphics/texture_stock.h"

#include <algorithm>
#include <future>

namespace {

/// Enough for the two sides of a conversation, or for the last background.
constexpr int kSparePixels = 1'500'000;

} // namespace

void TextureStock::Prepare(const DrawList& list) {
    std::vector<Texture*> shown;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture && batch.texture->m_Paint && std::ranges::count(shown, batch.texture) == 0)
            shown.push_back(batch.texture);
    }

    int spare = kSparePixels;
    m_Held.remove_if([&](const std::weak_ptr<Texture>& held) {
        const std::shared_ptr<Texture> texture = held.lock();
        if (!texture || std::ranges::count(shown, texture.get()) > 0)
            return true;
        const int pixels = texture->Width() * texture->Height();
        if (pixels > spare) {
            texture->Release();
            return true;
        }
        spare -= pixels;
        return false;
    });
    for (Texture* texture : shown)
        m_Held.push_front(texture->weak_from_this());

    std::erase_if(shown, [](const Texture* texture) { return !texture->m_AwaitsPainting; });
    std::vector<std::future<void>> paintings;
    for (Texture* texture : shown) {
        const auto thread = paintings.empty() ? std::launch::deferred : std::launch::async;
        paintings.push_back(std::async(thread, &Texture::Paint, texture));
    }
    for (std::future<void>& painting : paintings)
        painting.get();
}
