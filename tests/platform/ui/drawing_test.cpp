/*
 * Renders small scenes and judges them by their pixels: which colour is at a point, how many
 * pixels have it, and how many batches were drawn. The fixture registers a small atlas and puts a
 * black sprite under everything, so that on the stage other colours come from the test's own
 * widgets. Design points have their origin in the middle with y upwards, while pictures count from
 * the top left; At converts between them. The tests build XML, change the widgets through their
 * methods and draw again.
 */
#include "base/format.h"
#include "base/text.h"
#include "platform/scene/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"
#include "support/host/heaped_marks.h"
#include "support/host/host_test.h"

#include <algorithm>

namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

class DrawingTest : public HostTest {
protected:
    /// The atlas has "frame": green, with a red border of 4 whose top is blue.
    explicit DrawingTest(const HarnessOptions& options = {}) : HostTest(options) {
        // The sprite covers pixels 2 to 21, so its coloured edge is 4 wide. The slices are 6 wide,
        // which puts 2 pixels of green inside each fixed edge and leaves 8 in the middle to
        // stretch.
        Image art(24, 24, kRed);
        for (int y = 0; y < 18; ++y) {
            for (int x = 6; x < 18; ++x)
                art.At(x, y) = y < 6 ? kBlue : kGreen;
        }
        AddResource("Atlas/Kit.png", art.EncodePng());
        AddResource("Atlas/Kit.asset",
                    R"({"texture":"Kit.png","sprites":{"frame":{"x":2,"y":2,"w":20,"h":20,"border":[6,6,6,6]}}})");
        Build(R"(<Camera sortingLayers="Default Popup"/>)");
        Build(R"(<Sprite solid="true" color="#000000" stretch="0" depth="-100"/>)");
    }

    /// At a design point.
    Pixel At(int x, int y) { return Picture().At(360 + x, 640 - y); }

    int Count(Pixel pixel) { return static_cast<int>(std::ranges::count(Picture().Pixels(), pixel)); }

    std::size_t DrawCalls() {
        DrawList list;
        Canvas::Current().Draw(list, {720, 1280});
        return list.Batches().size();
    }
};

// Depth adds up along widgets but not across panels: a sprite in a widget of depth 2 beats depth
// 1, while depth 9 in one panel loses to depth 0 in a later panel of equal depth. A nested panel
// counts by its own depth, so 0 is under its parent's 3, but it takes over the Popup layer, where
// -1 still beats 99 in the default one.
TEST_F(DrawingTest, OrderIsLayerThenPanelThenWidgetThenDocument) {
    // In each, green must win over red.
    constexpr std::string_view kCases[]{
        "<Node><Sprite R/><Sprite G/></Node>",
        R"(<Node><Sprite G depth="1"/><Sprite R/></Node>)",
        R"(<Node><Widget depth="2"><Sprite G/></Widget><Sprite R depth="1"/></Node>)",
        R"(<Node><Panel depth="1"><Sprite G depth="-5"/></Panel><Sprite R depth="9"/></Node>)",
        R"(<Node><Panel depth="1"><Sprite R depth="9"/></Panel><Panel depth="1"><Sprite G/></Panel></Node>)",
        R"(<Panel depth="3"><Panel><Sprite R/></Panel><Sprite G/></Panel>)",
        R"(<Node><Panel sorting="Popup"><Panel depth="-1"><Sprite G/></Panel></Panel>
                 <Panel depth="99"><Sprite R/></Panel></Node>)",
        R"(<Sprite G><Sprite R behind="true"/></Sprite>)"};
    for (const std::string_view xml : kCases) {
        const std::string red =
            ReplaceAll(xml, "Sprite R", R"(Button solid="true" size="50" name="red" color="#ff0000")");
        std::string both = ReplaceAll(red, "Sprite G", R"(Button solid="true" size="50" color="#00ff00")");
        Node* node = Build(ReplaceAll(both, "</Sprite>", "</Button>"));
        EXPECT_EQ(At(0, 0), kGreen) << xml;
        // Touches must follow the same order as drawing, so the covered red button cannot be
        // tapped.
        EXPECT_FALSE(CanTap("red")) << xml;
        node->DestroyImmediate();
    }
}

// Both framed sprites use the atlas, with a solid one between them. Joined into the lower batch,
// the centre would turn blue; joined into the upper one, the point at 25 would turn green.
TEST_F(DrawingTest, BatchingNeverChangesWhatIsOnTop) {
    Build(R"(<Node><Sprite sprite="frame" size="100"/><Sprite solid="true" size="60" color="#0000ff"/>
                   <Sprite sprite="frame" size="30"/></Node>)");
    EXPECT_EQ(At(0, 0), kGreen);
    EXPECT_EQ(At(25, 0), kBlue);
}

TEST_F(DrawingTest, ButtonsWithCaptionsShareTwoDrawCalls) {
    const std::size_t before = DrawCalls();
    for (int y = 0; y < 5; ++y)
        Build(Format(R"(<Button sprite="frame" size="200 60" pos="0 {0}"><Label text="Play"/></Button>)", y * 80));
    // The buttons stand 80 apart and are 60 high, so none overlaps another: all the frames can go
    // in one batch and all the captions in a second.
    EXPECT_EQ(DrawCalls(), before + 2);
}

TEST_F(DrawingTest, OnlyAWhollyOpaqueFullScreenPictureHidesWhatIsUnderIt) {
    Build(R"(<Sprite sprite="frame" size="100"/>)");
    auto& cover = *Build(R"(<Texture stretch="0"/>)")->Get<TextureWidget>();
    cover.SetTexture(std::make_shared<Texture>("opaque", Image(4, 4, kBlue)));
    EXPECT_EQ(DrawCalls(), 1u);
    EXPECT_EQ(At(0, 0), kBlue);

    cover.SetAlpha(0.5f);
    EXPECT_NEAR(At(0, 0).g, 128, 2);
    cover.SetAlpha(1);
    // Writing new pixels into the same texture makes it translucent, so whether it hides the rest
    // has to be judged again.
    cover.GetTexture()->Write(Image(4, 4, {0, 0, 255, 128}));
    EXPECT_NEAR(At(0, 0).g, 128, 2);
    EXPECT_NEAR(At(0, 0).b, 128, 2);
}

TEST_F(DrawingTest, PanelsClipAndFadeWhatIsBelowThem) {
    Node* node = Build(R"(<Panel clip="true" size="100 60" pos="0 200">
        <Panel clip="true" size="100" pos="30 0" depth="4"><Sprite solid="true" size="400" color="#ff0000"/></Panel></Panel>)");
    // The outer panel spans x -50 to 50 and y 170 to 230, the inner one x -20 to 80 and y 150 to
    // 250. They share 70 by 60.
    EXPECT_EQ(Count(kRed), 70 * 60);
    EXPECT_EQ(At(45, 225), kRed);

    Panel& panel = *node->Get<Panel>();
    // The region is measured from the panel's own position: x 0 to 20 and y 195 to 205 lie wholly
    // within the inner clip, so all 200 pixels show.
    panel.SetClipRegion(Rect::Around({10, 0}, {20, 10}));
    EXPECT_EQ(Count(kRed), 20 * 10);
    panel.SetClipping(false);
    EXPECT_EQ(Count(kRed), 100 * 100);
    panel.SetAlpha(0.5f);
    EXPECT_NEAR(At(0, 200).r, 128, 1);
}

TEST_F(DrawingTest, SpritesAreSlicedFilledAndFlipped) {
    Sprite& sprite = *Build(R"(<Sprite sprite="frame" size="200 100"/>)")->Get<Sprite>();
    EXPECT_EQ(Count(kGreen), 192 * 92);
    EXPECT_EQ(At(0, 48), kBlue);

    // A quarter of 200 shows the left 50 columns, of which 4 are border, so 46 are green. Flipping
    // mirrors the filled part too: it moves to the right, and the blue edge to the bottom.
    sprite.SetFillAmount(0.25f);
    EXPECT_EQ(Count(kGreen), 46 * 92);
    EXPECT_EQ(At(-60, 0), kGreen);
    sprite.SetFlip(Flip::Both);
    EXPECT_EQ(At(-60, 0), kBlack);
    EXPECT_EQ(At(60, -48), kBlue);

    sprite.MakePixelPerfect();
    EXPECT_EQ(sprite.Size(), Vec2(20));
    sprite.SetSpriteName("absent");
    EXPECT_EQ(Count(kGreen), 0);
    EXPECT_EQ(TakeLogged("no sprite absent"), 1);
}

TEST_F(DrawingTest, AHalfTurnMirrorsAndTheCameraZooms) {
    Node* node = Build(R"(<Sprite solid="true" color="#ff0000" size="100 10" pivot="Left"/>)");
    // From its left pivot the bar reaches to x 100; turned about the vertical axis it reaches to
    // -100, and its back is still drawn.
    node->SetRotation({0, 180, 0});
    EXPECT_EQ(At(-50, 0), kRed);
    Camera::Main()->SetSize(0.5f);
    EXPECT_EQ(Count(kRed), 200 * 20);
}

TEST_F(DrawingTest, MarkupColoursAndStylesText) {
    Label& label = *Build(R"(<Label fontSize="80" color="#00ff00" outline="#0000ff" outlineWidth="4"/>)")->Get<Label>();
    label.SetText("H");
    const int plain = Count(kGreen);
    EXPECT_GT(plain, 300);
    EXPECT_GT(Count(kBlue), 300);

    for (const char* styled : {"[b]H", "[u]H", "[s]H"}) {
        label.SetText(styled);
        EXPECT_GT(Count(kGreen), plain + 100) << styled;
    }
    label.SetText("[ff0000]H[-]H");
    EXPECT_NEAR(Count(kRed), plain, 80);
    EXPECT_NEAR(Count(kGreen), plain, 80);
}

TEST_F(DrawingTest, TypedCharactersStandWhereTheWholeTextPutsThem) {
    Label& label =
        *Build(R"(<Label size="200 200" fontSize="50" color="#ff0000" text="Hi [00ff00]HHHHH"/>)")->Get<Label>();
    const Image whole = Picture();
    // The four characters are H, i, the space and the first green H; the colour tag is not
    // counted.
    label.SetVisibleCharacters(4);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Hi H"});

    const Image typed = Picture();
    int shown = 0;
    for (std::size_t i = 0; i < whole.Pixels().size(); ++i) {
        if (typed.Pixels()[i] != kBlack) {
            // Each drawn pixel must be where the whole text has it, so hiding characters may not
            // lay the line out again.
            ASSERT_EQ(typed.Pixels()[i], whole.Pixels()[i]);
            shown += typed.Pixels()[i] == kGreen;
        }
    }
    EXPECT_NEAR(shown, std::ranges::count(whole.Pixels(), kGreen) / 5, 50);
}

TEST_F(DrawingTest, NoLabelDrawsOutsideItsBox) {
    // As tight as a mail's title and message line in the box, and the title of an opened one; and one that shrinks.
    constexpr std::string_view kLabels[]{
        R"(<Label size="400 42" overflow="Ellipsis" font="Serif" fontSize="27" bold="true" lineSpacing="1.1"/>)",
        R"(<Label size="400 36" overflow="Ellipsis" fontSize="22"/>)",
        R"(<Label size="540 76" overflow="Ellipsis" font="Serif" fontSize="34" bold="true" lineSpacing="1.1"/>)",
        R"(<Label size="300 80" fontSize="28" lineSpacing="1.1"/>)"};
    const std::string texts[]{"Storm warning\nfrom the harbour\r\nmaster\u2028at noon",
                              "one\ntwo\nthree\nfour\nfive\nsix\nseven",
                              "\n\n\n\n\n\n\n\n\n\nLate post",
                              "\tTide tables",
                              "ཀྵྲྀ",
                              "ཀྵྲྀཀྵྲྀ ཀྵྲྀཀྵྲྀ\nཀྵྲྀཀྵྲྀ\nกี้ดิ์ปู่ญิ๋",
                              "Quietly, gÉrard",
                              "ヽ༼ﾉ",
                              "ヽ༼ຈل͜ຈ༽ﾉ ヽ༼ຈل͜ຈ༽ﾉ",
                              HeapedMarks(40),
                              HeapedMarks(200) + " " + HeapedMarks(200)};
    for (const std::string_view xml : kLabels) {
        for (const std::string& text : texts) {
            Node* node = Build(ReplaceAll(xml, "/>", R"( color="#ffffff"/>)"));
            Label& label = *node->Get<Label>();
            label.SetText(text);
            const Image picture = Picture();
            // Design pixels are window pixels here; a pixel of antialiasing may lie on the edge.
            const Rect box = Rect::Around({360, 640}, label.Size() + 2.f);
            int inside = 0, outside = 0;
            for (int y = 0; y < picture.Height(); ++y) {
                for (int x = 0; x < picture.Width(); ++x) {
                    if (picture.At(x, y) != kBlack)
                        ++(box.Contains(Vec2(x, y) + 0.5f) ? inside : outside);
                }
            }
            EXPECT_EQ(outside, 0) << xml << " " << text;
            // Without this check a label that drew nothing at all would pass.
            EXPECT_GT(inside, 0) << xml << " " << text;
            EXPECT_GE(label.Layout().FontSize(), TextLayout::kReadableSize) << xml << " " << text;
            node->DestroyImmediate();
        }
    }
}

TEST_F(DrawingTest, ALargerWindowShowsTheSameStageWithSharpText) {
    Build(R"(<Label text="H" fontSize="40" color="#00ff00"/>)");
    const Image large = Picture(ImageSize{2560, 2560});
    // The 720 by 1280 stage doubles to 1440 by 2560 and is centred, so it begins at column (2560 -
    // 1440) / 2 = 560. What lies beside it is not black.
    EXPECT_NE(large.At(559, 9), kBlack);
    EXPECT_EQ(large.At(560, 9), kBlack);
    // Scaled-up pixels would leave the stems no larger a core than four times the old one.
    EXPECT_GT(std::ranges::count(large.Pixels(), kGreen), Count(kGreen) * 4);
}

TEST_F(DrawingTest, OnlyAVisibleChangeAsksForAFrame) {
    Node* node = Build(R"(<Node><Label name="Shown" text="a"/><Label name="Hidden" active="false"/></Node>)");
    Frame();
    // This draws the list once, so that a need to draw found below can only come from later
    // changes.
    DrawCalls();
    node->Find("Shown")->Get<Label>()->SetText("a");
    node->Find("Hidden")->Get<Label>()->SetText("b");
    TapAt({0, 0});
    Wait(1);
    EXPECT_FALSE(Canvas::Current().NeedsDrawing());
    node->Find("Shown")->Get<Label>()->SetColor({1, 0, 0});
    EXPECT_TRUE(Canvas::Current().NeedsDrawing());
}

class WideScreenTest : public DrawingTest {
protected:
    WideScreenTest() : DrawingTest({.screenSize = {1000, 640}}) {}
};

TEST_F(WideScreenTest, NothingShowsOrIsTouchedBesideTheStage) {
    Build(R"(<Button solid="true" color="#ff0000" size="5000"/>)");
    // The stage keeps its shape of 720 to 1280, so 640 rows give 360 columns, from 320 to 680 in a
    // window of 1000.
    EXPECT_EQ(Count(kRed), 360 * 640);
    EXPECT_TRUE(Canvas::Current().Raycast({321, 300}));
    EXPECT_FALSE(Canvas::Current().Raycast({319, 300}));
}

} // namespace
