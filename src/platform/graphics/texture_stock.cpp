#include "platform/graphics/texture_stock.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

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

    // The largest go first, so that a thread which starts late finds only small ones left. This thread paints too,
    // whatever no other has taken yet.
    std::erase_if(shown, [](const Texture* texture) { return !texture->m_AwaitsPainting; });
    std::ranges::sort(shown, std::greater(),
                      [](const Texture* texture) { return texture->Width() * texture->Height(); });
    std::atomic<std::size_t> next = 0;
    const auto paintNext = [&shown, &next] {
        for (std::size_t at = next++; at < shown.size(); at = next++)
            shown[at]->Paint();
    };
    // No more helpers than there are cores to run them, or pictures to share out.
    const std::size_t painters = std::min<std::size_t>(shown.size(), std::thread::hardware_concurrency());
    std::vector<std::future<void>> helpers;
    for (std::size_t count = 1; count < painters; ++count)
        helpers.push_back(std::async(std::launch::async, paintNext));
    paintNext();
    for (std::future<void>& helper : helpers)
        helper.get();
}
