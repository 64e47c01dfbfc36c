/*
 * Plays a generated clip in a VideoPlayer and reads the frame number back from the colour of the
 * drawn picture, while a string gathers the player's events in order. The fixture encodes the clip
 * anew for each test, and Player builds the element and subscribes to its events. The tests then
 * move time on and compare the picture, the clock and the events.
 */
#include "media_test.h"

#include "platform/media/video_player.h"
#include "platform/ui/canvas.h"

#include <chrono>
#include <thread>

namespace {

class Video : public MediaTest {
protected:
    /// One second at ten frames. The top half is red, and 20 redder with each frame; the bottom half is blue.
    Video() {
        bytes =
            Generate("Film.mp4", "color=s=70x64:r=10:d=1,format=rgb24,geq=r='lt(Y,32)*(40+20*N)':g=0:b='gte(Y,32)*200'",
                     "-pix_fmt yuv420p -crf 10 -movflags faststart");
    }

    VideoPlayer& Player(std::string_view attributes) {
        auto& player = *Build(Format(R"(<Video size="400 400" {0}/>)", attributes))->Get<VideoPlayer>();
        player.OnPrepared.Subscribe(this, [this] { events += "prepared "; });
        player.OnEnd.Subscribe(this, [this] { events += "end "; });
        player.OnError.Subscribe(this, [this](const std::string&) { events += "error "; });
        return player;
    }

    // The video fills x 160 to 560 and y 440 to 840, so row 540 lies in the red half. Red is 40
    // plus 20 a frame; taking off only 30 leaves a margin for lossy coding: frame 3 gives 100, and
    // 70 / 20 is 3.
    int ShownFrame() { return (Picture().At(360, 540).r - 30) / 20; }

    std::string bytes, events;
};

TEST_F(Video, ShowsTheFrameOfItsTimeAndKeepsTheLast) {
    VideoPlayer& player = Player(R"(clip="Film" play="true")");
    EXPECT_DOUBLE_EQ(player.Length(), 1);
    EXPECT_EQ(ShownFrame(), 0);
    EXPECT_NEAR(Picture().At(556, 740).b, 200, 6) << "the last columns, of a width that is no multiple of eight";
    Wait(0.15f);
    EXPECT_EQ(ShownFrame(), 1);

    const auto changes = Scene::Current().ChangeCount();
    Wait(0.5f);
    // From 0.15 to 0.65 seconds the picture goes from frame 1 to frame 6, so the scene changes
    // five times and not with each frame of the host.
    EXPECT_EQ(Scene::Current().ChangeCount() - changes, 5);
    EXPECT_EQ(ShownFrame(), 6);
    Wait(2);
    EXPECT_EQ(ShownFrame(), 9);
    EXPECT_EQ(events, "prepared end ");

    // Switching the node off and on plays the clip again from its start, so 0.25 seconds later
    // frame 2 is shown.
    player.GetNode().SetActive(false);
    player.GetNode().SetActive(true);
    Wait(0.25f);
    EXPECT_EQ(ShownFrame(), 2);
}

TEST_F(Video, WaitsWhenPreparedAndLoops) {
    VideoPlayer& player = Player(R"(clip="Film" loop="true")");
    player.Prepare();
    EXPECT_EQ(events, "");
    Wait(0.5f);
    EXPECT_EQ(player.Time(), 0);
    player.Play();
    Wait(0.85f);
    EXPECT_EQ(ShownFrame(), 8);
    // 2.35 seconds of play pass two ends and stop in the third round at frame 3.
    Wait(1.5f);
    EXPECT_EQ(ShownFrame(), 3);
    EXPECT_EQ(events, "prepared end end ");
}

TEST_F(Video, AWindowGoesOnWithoutTheFirstPictureAndTheClipStartsWhenItIsShown) {
    VideoPlayer& player = Player(R"(clip="Film" play="true")");
    DrawList list;
    list.SetLive(true);
    const auto isDrawn = [&] {
        Canvas::Current().Draw(list, {720, 1280});
        return list.IsComplete();
    };
    Wait(0.05f);
    const double time = player.Time();
    EXPECT_FALSE(isDrawn()) << "the decoder had only just been asked";
    // As the window does, the list is drawn again each frame until it is whole.
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         std::chrono::steady_clock::now() < deadline;) {
        Frame();
        if (isDrawn())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(list.IsComplete());
    EXPECT_EQ(player.Time(), time);
    Wait(0.15f);
    EXPECT_NEAR(player.Time(), time + 0.15, 0.02);
    EXPECT_TRUE(isDrawn());
}

TEST_F(Video, AMissingOrDamagedClipIsAnErrorAndNoEnd) {
    VideoPlayer& player = Player(R"(play="true")");
    Wait(2);
    EXPECT_EQ(events, "error ");

    // With faststart the index comes before the mdat data, so the cut clip can still be prepared
    // and the error comes later, when its pictures are wanted.
    AddResource("Cut.mp4", bytes.substr(0, bytes.find("mdat") + 100));
    player.SetClip(Resources::Current().Load<VideoClip>("Cut"));
    player.Play();
    Wait(0.5f);
    (void)Picture();
    Wait(2);
    EXPECT_EQ(events, "error prepared error ");
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
