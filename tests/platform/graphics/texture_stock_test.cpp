/*
 * Drives the stock with draw lists of textures whose painters block on a gate, so that a test
 * decides when painting can finish. PrepareWithoutWaiting leaves the painting to another thread
 * and reports whether the frame can be drawn now, while Prepare returns once the pictures are
 * there. The recorded thread ids and the count tell where a picture was painted and how often.
 */
#include "platform/graphics/texture_stock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

/// Pictures that count their paintings and note the thread that made them. Each painting waits for `gate`.
class LiveStock : public testing::Test {
protected:
    std::shared_ptr<Texture> Picture() {
        auto texture = Texture::FromPainter("picture", {4, 4}, [this]() -> std::optional<Image> {
            gate.wait();
            ++paintings;
            const std::lock_guard lock(mutex);
            painters.push_back(std::this_thread::get_id());
            return Image(4, 4, {1, 2, 3, 255});
        });
        // The draw list is given bare pointers, so the fixture keeps the textures alive until the
        // test ends.
        pictures.push_back(texture);
        return texture;
    }

    // One list is used again and again: the next call clears what an earlier reference still
    // shows.
    DrawList& Showing(std::initializer_list<std::shared_ptr<Texture>> textures) {
        list.Begin({{0, 0}, {100, 100}}, 1);
        for (const auto& texture : textures)
            list.AddQuad(texture.get(), {{0, 0}, {10, 10}}, texture->Bounds());
        return list;
    }

    bool PaintedOnThisThread() {
        const std::lock_guard lock(mutex);
        return !painters.empty() && painters.back() == std::this_thread::get_id();
    }

    // Members are destroyed in reverse order, so the stock goes first, while the gate, mutex and
    // pictures that a painter uses still exist. The gate comes from the promise and must follow
    // it.
    std::promise<void> opening;
    std::shared_future<void> gate = opening.get_future().share();
    std::atomic<int> paintings = 0;
    std::mutex mutex;
    std::vector<std::thread::id> painters;
    std::vector<std::shared_ptr<Texture>> pictures;
    DrawList list;
    TextureStock stock;
};

TEST_F(LiveStock, AFrameWhosePicturesNeedPaintingComesOnceTheyArePaintedElsewhere) {
    std::atomic<bool> isPainted = false;
    const auto painted = [&] { isPainted = true; };
    const std::shared_ptr<Texture> first = Picture(), second = Picture();

    // The gate is still shut, so painting on this thread would block here for good.
    EXPECT_FALSE(stock.PrepareWithoutWaiting(Showing({first, second}), painted));
    EXPECT_TRUE(stock.IsPainting());
    EXPECT_FALSE(stock.PrepareWithoutWaiting(Showing({first, second}), painted)) << "a frame came before its pictures";
    opening.set_value();
    stock.WaitForPainting();
    EXPECT_TRUE(isPainted);
    EXPECT_FALSE(PaintedOnThisThread());

    EXPECT_TRUE(stock.PrepareWithoutWaiting(Showing({first, second}), painted));
    EXPECT_TRUE(stock.PrepareWithoutWaiting(Showing({second}), painted));
    EXPECT_EQ(paintings, 2);
}

TEST_F(LiveStock, APictureThatKeepsComingLateIsPaintedAtOnce) {
    opening.set_value();
    int lateFrames = 0;
    // Each frame brings a new picture. Four come late and are painted elsewhere, and the fifth is
    // painted here, which makes five paintings. The bound of 10 ends the loop if that never
    // happens.
    for (; lateFrames < 10 && !stock.PrepareWithoutWaiting(Showing({Picture()}), {}); ++lateFrames)
        stock.WaitForPainting();
    EXPECT_EQ(lateFrames, 4);
    EXPECT_TRUE(PaintedOnThisThread());
    EXPECT_EQ(paintings, 5);

    // Waiting always paints at once.
    stock.Prepare(Showing({Picture()}));
    EXPECT_TRUE(PaintedOnThisThread());
    EXPECT_EQ(paintings, 6);
}

TEST_F(LiveStock, WaitingForAPictureBeingPaintedElsewhereHangsItOnce) {
    const std::shared_ptr<Texture> picture = Picture();
    EXPECT_FALSE(stock.PrepareWithoutWaiting(Showing({picture}), {}));
    // The gate opens from another thread because this one is about to block in Prepare.
    std::thread opener([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        opening.set_value();
    });
    stock.Prepare(Showing({picture}));
    opener.join();
    // Prepare waited for the painting under way instead of starting a second one.
    EXPECT_EQ(paintings, 1);
    EXPECT_FALSE(stock.IsPainting());
}

} // namespace
