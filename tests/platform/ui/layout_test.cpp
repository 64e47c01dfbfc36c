/*
 * Places widgets, labels and grid cells from XML and compares their world rectangles or positions
 * with values worked out by hand. Each test also changes a size, pivot or text in code and checks
 * that whatever depends on it has followed; the grid test alone runs a frame.
 */
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "support/host/host_test.h"

namespace {

using LayoutTest = HostTest;

Rect WorldBounds(Node& root, std::string_view name) {
    Node& node = *root.Find(name);
    return node.LocalToWorld().Apply(node.Get<Area>()->Bounds());
}

TEST_F(LayoutTest, AnchorsAndStretchesFollowTheEnclosingArea) {
    Node& root = *Build(R"(<Widget size="200 100"><Node>
        <Widget name="Fill" stretch="10 20 30 -5" pivot="TopLeft"><Widget name="Corner" anchor="TopRight" pos="-4 -4" size="8"/></Widget>
        </Node></Widget>)");
    // Stretch gives the distances from left, top, right and bottom: in an area of -100 to 100 by
    // -50 to 50 they make -90, 30, 70 and -55, the last one reaching out by 5. The plain node in
    // between does not break the chain.
    EXPECT_EQ(WorldBounds(root, "Fill"), (Rect{{-90, -55}, {70, 30}}));
    EXPECT_EQ(WorldBounds(root, "Corner").max, Vec2(70, 30));
    root.Get<Widget>()->SetSize({400, 200});
    EXPECT_EQ(WorldBounds(root, "Fill"), (Rect{{-190, -105}, {170, 80}}));
    EXPECT_EQ(WorldBounds(root, "Corner").max, Vec2(170, 80));

    // With no widget around it the screen is the area, so its bottom gives -640 + 40.
    EXPECT_EQ(Build(R"(<Widget anchor="Bottom" pos="0 40"/>)")->WorldPosition(), Vec2(0, -600));
}

TEST_F(LayoutTest, ANewPivotLeavesTheRectangleWhereItWas) {
    Node& root = *Build(R"(<Widget name="Box" size="200 100" scale="2"><Widget name="Fill" stretch="0"/></Widget>)");
    const Rect before = WorldBounds(root, "Box");
    // The node itself moves to the new corner, so the place of the filling child relative to it
    // has to change as well.
    root.Get<Widget>()->SetPivot(Pivot::TopRight);
    EXPECT_EQ(root.WorldPosition(), before.max);
    EXPECT_EQ(WorldBounds(root, "Box"), before);
    EXPECT_EQ(WorldBounds(root, "Fill"), before);
}

TEST_F(LayoutTest, ABoxFollowsALabelThatFollowsItsText) {
    Node& root = *Build(R"(<Label pivot="TopLeft" maxWidth="200" fontSize="20" lineSpacing="1.5" text="Hi">
        <Widget stretch="-10"/></Label>)");
    Label& label = *root.Get<Label>();
    EXPECT_EQ(label.Height(), 30);
    label.SetText("A line that is longer than one");
    // Two lines, each of 20 times 1.5.
    EXPECT_EQ(label.Height(), 60);
    EXPECT_LE(label.Width(), 200);
    EXPECT_EQ(WidgetBounds(root), (Rect{{-10, -70}, {label.Width() + 10, 10}}));
}

TEST_F(LayoutTest, AGridOrdersItsActiveCellsByName) {
    Node& root = *Build(R"(<Grid cell="100 50" perLine="2" pivot="TopLeft">
        <Node name="10"/><Node name="2"/><Node name="1" active="false"/><Node name="a2"/><Node name="02"/></Grid>)");
    const auto positions = [&] {
        std::vector<Vec2> found;
        for (const char* name : {"2", "02", "10", "a2"})
            found.push_back(root.Find(name)->WorldPosition());
        return found;
    };
    Frame();
    // Digits compare by value, so 2 comes before 10, and the inactive 1 takes up no cell. From the
    // top left, the first cell of 100 by 50 has its centre at 50, -25.
    EXPECT_EQ(positions(), (std::vector<Vec2>{{50, -25}, {150, -25}, {50, -75}, {150, -75}}));
    root.Get<Grid>()->SetPivot(Pivot::Center);
    root.Get<Grid>()->Reposition();
    EXPECT_EQ(positions(), (std::vector<Vec2>{{-50, 25}, {50, 25}, {-50, -25}, {50, -25}}));
}

} // namespace
