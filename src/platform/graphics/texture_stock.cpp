#include "platform/graphics/texture_stock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

/// Enough for the two sides of a conversation, or for the last background.
constexpr int kSparePixels = 1'500'000;

/// How often a list may be drawn again because more of its pictures need painting.
constexpr int kLatestFrames = 4;

} // namespace

void TextureStock::PaintAll() {
    m_Paintings.assign(m_BeingPainted.size(), {});
    std::atomic<std::size_t> next = 0;
    const auto paintNext = [this, &next] {
        for (std::size_t at = next++; at < m_BeingPainted.size(); at = next++)
            m_Paintings[at] = m_BeingPainted[at]->Paint();
    };
    // No more helpers than there are cores to run them, or pictures to share out.
    const std::size_t painters = std::min<std::size_t>(m_BeingPainted.size(), std::thread::hardware_concurrency());
    std::vector<std::future<void>> helpers;
    for (std::size_t count = 1; count < painters; ++count)
        helpers.push_back(std::async(std::launch::async, paintNext));
    paintNext();
    for (std::future<void>& helper : helpers)
        helper.get();
}

TextureStock::~TextureStock() {
    WaitForPainting();
}

void TextureStock::Prepare(const DrawList& list) {
    FinishPainting();
    m_BeingPainted = Hold(list);
    PaintAll();
    FinishPainting();
}

bool TextureStock::PrepareWithoutWaiting(const DrawList& list, const Action& painted) {
    if (IsPainting())
        return false;
    FinishPainting();
    // A list that has come late several times running is painted at once, so that the picture always catches up.
    if (m_LateFrames == kLatestFrames) {
        Prepare(list);
        m_LateFrames = 0;
        return true;
    }
    m_BeingPainted = Hold(list);
    if (m_BeingPainted.empty()) {
        m_LateFrames = 0;
        return true;
    }
    ++m_LateFrames;
    m_Painting = std::async(std::launch::async, [this, painted] {
        PaintAll();
        if (painted)
            painted();
    });
    return false;
}

bool TextureStock::IsPainting() const {
    return m_Painting.valid() && m_Painting.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void TextureStock::WaitForPainting() const {
    if (m_Painting.valid())
        m_Painting.wait();
}

std::vector<std::shared_ptr<Texture>> TextureStock::Hold(const DrawList& list) {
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
    std::vector<std::shared_ptr<Texture>> unpainted;
    for (Texture* texture : shown) {
        m_Held.push_front(texture->weak_from_this());
        if (texture->m_AwaitsPainting)
            unpainted.push_back(texture->shared_from_this());
    }
    // The largest go first, so that a thread which starts late finds only small ones left.
    std::ranges::sort(unpainted, std::greater(),
                      [](const auto& texture) { return texture->Width() * texture->Height(); });
    return unpainted;
}

void TextureStock::FinishPainting() {
    if (m_Painting.valid())
        m_Painting.get();
    for (std::size_t at = 0; at < m_BeingPainted.size(); ++at)
        m_BeingPainted[at]->Hang(std::move(m_Paintings[at]));
    m_BeingPainted.clear();
    m_Paintings.clear();
}
