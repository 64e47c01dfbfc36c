/*
 * Poses one small figure through skins, animations and tracks, and checks the bones' positions or
 * the pixels where its glove appears. The numbers follow from kFigure: at rest the arm is at 100,
 * 0 and the hand at 150, 0. Positions are design pixels from the centre of the screen with y
 * upwards, so bone positions and the points given to SeenAt can be compared directly.
 */
#include "swatch_test.h"

#include "base/text.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/animation/skeleton_followers.h"
#include "platform/ui/canvas.h"

namespace {

// The skin "405" has only the open glove, so the shut one must come from "default". A null key
// shows nothing in the slot. The positions and the rotation in the animations are added to the
// bone's rest pose, so "up" puts the arm at 140, 80.
constexpr std::string_view kFigure = R"({"atlas": "Swatches.asset",
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100}, {"name": "hand", "parent": "arm", "x": 50}],
    "slots": [{"name": "glove", "bone": "hand", "attachment": "open"}, {"name": "touch", "bone": "arm", "attachment": "box"}],
    "skins": {"default": {"glove": {"open": {"sprite": "white"}, "shut": {"sprite": "red"}},
                          "touch": {"box": {"polygon": [0, 0, 100, 0, 0, 100]}}},
              "405": {"glove": {"open": {"sprite": "green"}}}},
    "animations": {"blink": {"duration": 3, "slots": {"glove": [[1, "shut"], [2, null]]}},
                   "raise": {"duration": 1, "bones": {"arm": {"rotation": [[0, 0], [1, 90]]}}},
                   "left": {"bones": {"arm": {"x": [[0, -40]]}}},
                   "up": {"bones": {"arm": {"x": [[0, 40]], "y": [[0, 80]]}}}}})";

class Skeletons : public SwatchTest {
protected:
    // The figure's data must be added before the node is built, because the markup refers to it.
    Skeletons() {
        AddResource("Atlas/Figure.asset", kFigure);
        figure = Build(R"(<Skeleton data="Atlas/Figure"/>)")->Get<SkeletonAnimation>();
    }

    Vec2 Arm() { return figure->BoneTransform(*figure->Data()->FindBone("arm")).origin; }

    SkeletonAnimation* figure;
};

TEST_F(Skeletons, ShowTheSkinAndTheSwitchedAttachments) {
    const Pixel background = SeenAt(0, 0);
    EXPECT_EQ(SeenAt(150, 0), kWhite);
    EXPECT_TRUE(figure->SetSkin("405"));
    // A skin that does not exist is refused and leaves the current one in place.
    EXPECT_FALSE(figure->SetSkin("999"));
    EXPECT_EQ(figure->SkinName(), "405");

    figure->SetAnimation(0, "blink", true);
    // No key lies between 0 and 0.5 seconds, so the scene must not change in that time.
    const auto changes = Scene::Current().ChangeCount();
    Wait(0.5f);
    EXPECT_EQ(Scene::Current().ChangeCount(), changes);
    // The glove is looked at 0.5, 1.5, 2.5 and 3.5 seconds into a loop of 3. The last look
    // therefore falls in the second pass and shows the open glove again.
    for (const Pixel expected : {kGreen, kRed, background, kGreen}) {
        EXPECT_EQ(SeenAt(150, 0), expected);
        Frame(1);
    }

    figure->SetAnimation(0, "raise", false);
    // The animation lasts 1 second and does not loop, so its end pose stays. The arm has turned by
    // 90 degrees, which puts the hand 50 above it.
    Frame(5);
    EXPECT_EQ(SeenAt(100, 50), kGreen);
    figure->SetData(nullptr);
    Frame();
    EXPECT_EQ(SeenAt(100, 50), background);
}

TEST_F(Skeletons, TracksMixOverEachOther) {
    figure->Data()->SetDefaultMix(1);
    figure->SetAnimation(0, "up", true);
    EXPECT_EQ(Arm(), Vec2(140, 80)) << "there is nothing to mix from";
    figure->SetAnimation(0, "left", true);
    Frame(0.25f);
    // A quarter of the one-second mix has passed, so the arm has gone a quarter of the way from
    // 140, 80 to 60, 0.
    EXPECT_EQ(Arm(), Vec2(120, 60));
    Frame(1);
    EXPECT_EQ(Arm(), Vec2(60, 0));

    EXPECT_FALSE(figure->SetAnimation(1, "missing", true));
    // Track 1 was empty, so there is no mix here either. The upper track replaces the pose of the
    // lower one: the arm goes to 100 plus 40, not to 60 plus 40.
    figure->SetAnimation(1, "up", true);
    EXPECT_EQ(Arm(), Vec2(140, 80));
    figure->SetEmptyAnimation(1, 0.5f);
    Frame(0.25f);
    // Halfway through its mix, the empty animation lets the pose sink halfway from 140, 80 towards
    // the 60, 0 of track 0. Its name already reads as empty.
    EXPECT_EQ(Arm(), Vec2(100, 40));
    EXPECT_EQ(figure->AnimationName(0), "left");
    EXPECT_EQ(figure->AnimationName(1), "");
    figure->ClearTracks();
    EXPECT_EQ(Arm(), Vec2(100, 0));
}

TEST_F(Skeletons, FollowersGoWithTheBoneAndLetGo) {
    figure->GetNode().SetScale({2, 2, 0});
    Node& follower = *Build(R"(<Node pos="-30 70"><BoneFollower component="BoundingBoxFollower" slot="touch"/></Node>)")
                          ->Children()
                          .front();
    follower.Get<BoneFollower>()->Follow(figure, "hand");
    follower.Get<BoundingBoxFollower>()->Follow(figure);
    figure->SetAnimation(0, "raise", false);
    Frame(1);
    // The figure's scale doubles the hand's 100, 50. The follower's parent stands at -30, 70, and
    // this offset must not show in the world position.
    EXPECT_NEAR(follower.WorldPosition().x, 200, 0.01);
    EXPECT_NEAR(follower.WorldPosition().y, 100, 0.01);

    // The point 360, 640 is the middle of the design screen. Turned and doubled, the triangle has
    // its corners at 0, 0, at 200, 0 and at 200, 200, so the second point below lies in its
    // bounding box but outside its slanted edge.
    const auto isHit = [](float x, float y) { return Canvas::Current().Raycast({360 + x, 640 + y}) != nullptr; };
    EXPECT_TRUE(isHit(150, 50));
    EXPECT_FALSE(isHit(50, 150)) << "inside the bounds, but not the triangle";
    figure->GetNode().Destroy();
    Frame();
    EXPECT_FALSE(isHit(150, 50));
}

TEST_F(Skeletons, ANameThatRefersToNothingFailsTheLoad) {
    int count = 0;
    for (const std::string_view reference : {R"("parent": "arm")", R"("bone": "hand")", R"("sprite": "red")"}) {
        const std::string path = "Atlas/Broken" + std::to_string(++count) + ".asset";
        // Takes the reference up to its space, such as "parent": with the quotes and the colon, so
        // that only the name after it is replaced.
        const std::string key(reference.substr(0, reference.find(' ')));
        // Each broken copy has a path of its own, so no load can be answered with an earlier one.
        AddResource(path, ReplaceAll(kFigure, reference, key + R"("nothing")"));
        EXPECT_FALSE(Resources::Current().Load<SkeletonData>(path));
        EXPECT_EQ(TakeLogged("names \"nothing\""), 1);
    }
}

} // namespace
