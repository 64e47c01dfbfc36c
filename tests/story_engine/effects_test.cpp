/*
 * Runs the effects of the background, character, illustration and screen layers frame by frame and
 * compares the picture and the camera with tables of expected strings. For each row `Check` starts
 * the effect twice, once to its natural end and once with a tap half-way, and `Look` puts the
 * state into words. The later tests take what the tables leave out: the camera's path in a tilt, a
 * second half turn, endless runs, effects cut off by hiding or by the next record, and a scene
 * without its camera.
 */
#include "story_test.h"

#include <cmath>

namespace {

/// Sums of this frame time are exact.
constexpr float kStep = 1.f / 64;

/// What is expected of an effect, as `Look` puts it. Null is not looked at.
struct Course {
    float seconds;
    // Compared only if a quarter of `seconds` is a whole number of frames. A quarter of 0.25 s is
    // 4 frames, but one of 0.9 s is 14.4, and a string there would go unread.
    const char* afterQuarter;
    const char* atEnd;
    const char* whenTapped;
};

template <class Effect>
struct Row {
    Effect effect;
    // What the data asks for, where `Course::seconds` is what comes of it: a `FadeOut` with
    // duration 0 runs for 1 s, and one with -1 ends at once.
    float duration, value;
    Course course;
};

class EffectsTest : public StoryTest {
protected:
    /// All that differs from a picture and a camera at rest.
    static std::string Look(const TextureWidget& picture) {
        std::string look;
        const auto note = [&](std::string_view name, float value, float rest) {
            // What lies within 0.001 of rest is left out, so an empty string means that all is at
            // rest. Halves are rounded away from zero: 1.125 is written as 1.13. The order of the
            // calls below is the order in which the tables must name things.
            if (std::abs(value - rest) > 1e-3f)
                look += Format("{0}{1} {2}", look.empty() ? "" : ", ", name,
                               testing::PrintToString(std::round(value * 100) / 100));
        };
        const Node& node = picture.GetNode();
        const Panel& panel = *node.GetInParents<Panel>();
        note("enabled", picture.IsEnabled(), 1);
        note("alpha", picture.Alpha(), 1);
        note("light", picture.GetColor().r, 1);
        note("scale", node.Scale().x, 1);
        note("slot scale", node.Parent()->Scale().x, 1);
        note("x", node.Position().x, 0);
        note("turn", node.Rotation().z, 0);
        note("flip", node.Rotation().y, 0);
        // A size is reported only while the panel clips; otherwise it counts as the rest value 0.
        note("clip width", panel.IsClipping() ? panel.Width() : 0, 0);
        note("clip height", panel.IsClipping() ? panel.Height() : 0, 0);
        note("camera size", Camera::Main()->Size(), 1);
        note("camera y", Camera::Main()->GetNode().Position().y, 0);
        return look;
    }

    /// Runs the effect to its end, and then once more with a tap half-way.
    template <class T>
    void Check(const Course& course, std::string_view field, const std::function<void(T&, Action)>& start) {
        T& layer = Layer<T>();
        for (const bool taps : {false, true}) {
            m_Player.Hide();
            // An effect already counts the time of this last frame when it starts, which is why
            // `time` below begins at one step and not at 0.
            Frame(kStep);
            int continued = 0;
            start(layer, [&] {
                // Whoever continues may start the next thing at once, so the layer must have
                // stopped directing before it calls.
                EXPECT_FALSE(layer.EnableDirection());
                ++continued;
            });

            float time = kStep;
            // The tapped run breaks off half-way. The other goes on until the layer reports its
            // end, and the limit of 20 s makes an effect that never ends fail instead of hang.
            for (; layer.EnableDirection() && time < (taps ? course.seconds / 2 : 20); time += kStep) {
                // The floats may be compared for equality because a whole number of steps of 1/64
                // adds up without rounding.
                if (course.afterQuarter && time == course.seconds / 4) {
                    EXPECT_EQ(Look(PictureOf<T>(field)), course.afterQuarter);
                }
                Frame(kStep);
            }
            if (!taps) {
                EXPECT_NEAR(time, course.seconds, 4 * kStep);
            }
            // In the tapped run this is the tap; in the other the effect is over and the call must
            // change nothing. The wait lets a continuation that was put off arrive, and the second
            // call must not bring another.
            layer.FinishDirection();
            EXPECT_FALSE(layer.EnableDirection());
            Wait(0.1f);
            layer.FinishDirection();
            EXPECT_EQ(Look(PictureOf<T>(field)), taps ? course.whenTapped : course.atEnd) << "tapped: " << taps;
            EXPECT_EQ(continued, 1);
        }
    }
};

TEST_F(EffectsTest, Background) {
    using enum VNBackgroundData::kEFFECT;
    // `ZoomIn` goes from 1 to `value`, or to 2 if that is 0, so a quarter of the way to 3 is 1 + 2
    // / 4 = 1.5. In a three-step zoom of 4.5 s the half, 2.25 s, falls in the second step, and a
    // tap there leaves `ZoomIn3Step` at 3 instead of 4.
    const Row<VNBackgroundData::kEFFECT> rows[] = {
        {None, 0, 0, {0, nullptr, "", ""}},
        {static_cast<VNBackgroundData::kEFFECT>(6), 0, 0, {0, nullptr, "", ""}},
        {FadeOut, 0, 0, {1, "alpha 0.75", "alpha 0", "alpha 0"}},
        {FadeOut, -1, 0, {0, nullptr, "", ""}},
        {FadeIn, 2, 0, {2, "alpha 0.25", "", ""}},
        {FadeInOut, 0, 0, {1, "alpha 0.5", "alpha 0", "alpha 0"}},
        {FadeOutIn, 0, 0, {1, "alpha 0.5", "", ""}},
        {Flicker, 0.25f, 0, {0.25f, "enabled 0", "", ""}},
        {Tilt, 0, 0, {1, "camera size 0.5", "", ""}},
        {ZoomIn, 0, 0, {1, "scale 1.25", "scale 2", "scale 2"}},
        {ZoomIn, 0, 3, {1, "scale 1.5", "scale 3", "scale 3"}},
        {ZoomOut, 0, 0, {1, "scale 1.75", "", ""}},
        {ZoomIn3Step, 0.5f, 0, {4.5f, "scale 2", "scale 4", "scale 3"}},
        {ZoomOut3Step, 0.5f, 0, {4.5f, "scale 3", "", ""}},
        {ExtremeZoomIn, 0, 0, {1, "scale 2", "scale 5", "scale 5"}},
        {HorizontalRotate, 0, 0, {1, "turn 90", "", ""}},
        {VerticalRotate, 2, 0, {2, "flip 90", "", ""}},
        {VerticalRotate, 0, 0, {34 * kStep, nullptr, "flip 180", ""}},
        {Reset, 0.5f, 0, {0.5f, "", "", ""}},
        {LookLeft, 0, 0, {1, "x 5", "x 20", "x 20"}},
        {LookRight, 0, 0, {1, "x -5", "x -20", "x -20"}},
        {LookAround, 4, 0, {4, "x 20", "", ""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.effect));
        Check<UIBaseBackground>(row.course, "m_Texture", [&](UIBaseBackground& layer, Action next) {
            // The first picture is put up without an effect, so that the second has one to
            // replace.
            layer.UpdateUI({"a"}, {});
            layer.UpdateUI({"b", row.effect, row.duration, row.value}, next);
        });
        // After `FadeOut` the old picture is the one still shown; after the other effects in the
        // table it is the new one.
        EXPECT_EQ(Shown<UIBaseBackground>(), row.effect == FadeOut ? "a" : "b");
        EXPECT_FALSE(PictureOf<UIBaseBackground>("m_DummyTexture").GetTexture());
    }
}

TEST_F(EffectsTest, Character) {
    using enum VNCharacterData::kEFFECT;
    // A tap leaves the slot's scale where it was, half-way at 1 + 0.5 / 2 = 1.25, and `ZoomIn`
    // then puts its end scale of 1.5 on the picture's own node. Run to the end, the slot itself
    // carries the 1.5.
    const Row<VNCharacterData::kEFFECT> rows[] = {
        {FadeOut, 0, 0, {1, "alpha 0.75", "alpha 0", "alpha 0"}},
        {FadeIn, 2, 0, {2, "alpha 0.25", "", ""}},
        {FadeIn, -1, 0, {0, nullptr, "", ""}},
        {ZoomIn, 0, 0, {1, "slot scale 1.13", "slot scale 1.5", "scale 1.5, slot scale 1.25"}},
        {None, 0, 0, {0, nullptr, "", ""}},
        {ZoomOut, 0, 0, {1, "slot scale 1.38", "", "slot scale 1.25"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.effect));
        Check<UIBaseCharacter>(row.course, "m_TextureOfBody", [&](UIBaseCharacter& layer, Action next) {
            layer.UpdateUI({{.CODE = 1, .EFFECT = row.effect, .DURATION = row.duration}}, 0, next);
        });
    }
}

TEST_F(EffectsTest, Illustration) {
    using enum VNIllustData::kEFFECT;
    // The quarter values of the moves follow from their starts: a turn from -90 to 0 stands at -90
    // × 0.75 = -67.5, and a slide from -360 to 0 at -270.
    const Row<VNIllustData::kEFFECT> rows[] = {
        {FadeOut, 0, 0, {1, "alpha 0.75", "alpha 0", "alpha 0"}},
        {FadeIn, 2, 0, {2, "alpha 0.25", "", ""}},
        {FadeInOut, 0, 0, {1, "light 0.5", "light 0", "alpha 0"}},
        {FadeOutIn, 0, 0, {1, "light 0.5", "", ""}},
        {Tilt, 0, 0, {1, "camera size 0.5", "", ""}},
        {Tilt, -1, 0, {0, nullptr, "", ""}},
        {ZoomIn, 0, 3, {1, "scale 1.5", "scale 3", "scale 3"}},
        {ZoomOut, 0, 0, {1, "scale 1.75", "", ""}},
        {ZoomIn3Step, 0.5f, 0, {4.5f, "scale 2", "scale 4", "scale 3"}},
        {ZoomOut3Step, 0.5f, 0, {4.5f, "scale 3", "", ""}},
        {ExtremeZoomIn, 0, 0, {1, "scale 2", "scale 5", "scale 5"}},
        {TurnOn, 0, 0, {1, "clip width 40.5, clip height 10", "", ""}},
        {TurnOff, 0, 0, {1, "clip width 80, clip height 22", "alpha 0", "alpha 0"}},
        // Its node has moved to the picture's left edge, which it turns about.
        {RotateBottomToRight, 0, 0, {1, "x -40, turn -67.5", "x -40", "x -40"}},
        {AppearLeft, 0, 0, {1, "x -270", "", ""}},
        {AppearRight, 0, 0, {1, "x 270", "", ""}},
        {static_cast<VNIllustData::kEFFECT>(5), 0, 0, {0, nullptr, "", ""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.effect));
        Check<UIBaseIllust>(row.course, "m_Texture", [&](UIBaseIllust& layer, Action next) {
            layer.UpdateUI({{{}, "a", row.effect, row.duration, 30, 140, row.value}}, next);
        });
        // The 140 in the data must come out as the world height, whatever the effect did to the
        // picture.
        EXPECT_EQ(PictureOf<UIBaseIllust>().GetNode().WorldPosition().y, 140);
    }
}

TEST_F(EffectsTest, Screen) {
    using enum VNScreenData::kEFFECT;
    const Row<VNScreenData::kEFFECT> rows[] = {
        {None, 0, 0, {0, nullptr, "", ""}},
        {FadeOut, 0, 0, {1, "alpha 0.75", "alpha 0", "alpha 0"}},
        {FadeIn, 2, 0, {2, "alpha 0.25", "", ""}},
        {FadeInOut, 0, 0, {1, "alpha 0.5", "alpha 0", "alpha 0"}},
        {FadeInOut, -1, 0, {0, nullptr, "", ""}},
        {FadeOutIn, 0, 0, {1, "alpha 0.5", "", ""}},
        {Flicker, 0.25f, 0, {0.25f, "enabled 0", "enabled 0", "enabled 0"}},
        {FlashOut, 0, 0, {0.9f, nullptr, "", ""}},
        {Bounce, 0, 0, {1, "scale 1.25", "", ""}},
        {Shaking, 0, 0, {1, nullptr, "", ""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.effect));
        // This layer has no continuation: the event tells of its end.
        Check<UIBaseScreenEffect>(row.course, "m_Texture", [&](UIBaseScreenEffect& layer, Action next) {
            // The event is shared by all layers. Without clearing it, the second run would also
            // call the first run's continuation, and a handler left behind would point to a layer
            // of a finished test.
            UIBaseVNLayer::OnFinishDirectionEvent->Clear();
            UIBaseVNLayer::OnFinishDirectionEvent->Subscribe(this, [&layer, next] { layer.CallAfter(0, next); });
            layer.UpdateUI({"a", row.effect, row.duration, row.value});
        });
        UIBaseVNLayer::OnFinishDirectionEvent->Clear();
        // The flash is a part of its own, which `Look` does not see, so its alpha is checked
        // apart.
        EXPECT_EQ(Part<UIBaseScreenEffect>("Flash").Get<Widget>()->Alpha(), 0);
    }
}

TEST_F(EffectsTest, TiltPansUpAndPullsBack) {
    Frame(kStep);
    Layer<UIBaseBackground>().UpdateUI({"a", VNBackgroundData::kEFFECT::Tilt}, {});
    // The pan rises 20 a frame, and the start has counted one frame: -320 + 20 = -300.
    EXPECT_EQ(Look(PictureOf<UIBaseBackground>()), "camera size 0.5, camera y -300");
    // With the start's own step, 47 more frames make 48 / 64 = 0.75 s. That is half-way through
    // the pull back, so the height is half of 320 and the size is between 0.5 and 1.
    for (int frame = 1; frame < 48; ++frame)
        Frame(kStep);
    EXPECT_EQ(Look(PictureOf<UIBaseBackground>()), "camera size 0.75, camera y 160");
}

TEST_F(EffectsTest, ASecondHalfTurnTurnsBack) {
    // The turn starts from where the picture stands: the first leaves it at 180, and the second
    // brings it back to rest.
    for (const char* look : {"flip 180", ""}) {
        Layer<UIBaseBackground>().UpdateUI({"a", VNBackgroundData::kEFFECT::VerticalRotate}, {});
        Settle();
        EXPECT_EQ(Look(PictureOf<UIBaseBackground>()), look);
    }
}

TEST_F(EffectsTest, EndlessEffectsRunUntilATap) {
    for (const char* part :
         {R"("BG":{"IMAGE_NAME":"a","EFFECT":5,"DURATION":-1})", R"("BG":{"IMAGE_NAME":"a","EFFECT":13,"DURATION":-1})",
          R"("BG":{"IMAGE_NAME":"a","EFFECT":14,"DURATION":-1})",
          R"("SCREEN_EFFECT":{"IMAGE_NAME":"a","EFFECT":5,"DURATION":-1})",
          R"("SCREEN_EFFECT":{"EFFECT":21,"DURATION":-1})"}) {
        SCOPED_TRACE(part);
        // Only {0} is filled in; the outer braces belong to the JSON record.
        Play(Format(R"({"INDEX":1,{0}})", part));
        // Far longer than the 1 s that a duration of 0 gives in the tables, so an effect still
        // running here is taken as endless.
        Wait(5.25f);
        EXPECT_TRUE(m_Player.IsEnableDirection());
        Tap();
        EXPECT_FALSE(m_Player.IsEnableDirection());
        EXPECT_EQ(Look(PictureOf<UIBaseBackground>()), "");
    }
}

TEST_F(EffectsTest, TheCameraRestsWhenItsEffectIsHiddenOrReplaced) {
    const Node& camera = Camera::Main()->GetNode();
    for (const char* part : {R"("BG":{"IMAGE_NAME":"a","EFFECT":7})", R"("ILLUST":{"IMAGE_NAME":"a","EFFECT":7})",
                             R"("SCREEN_EFFECT":{"EFFECT":21})"}) {
        for (const bool hides : {true, false}) {
            SCOPED_TRACE(Format("{0}, hidden: {1}", part, hides));
            Play(Format(R"({"INDEX":1,{0},"SCRIPT":{"ENGLISH":"Stale"}}, {"INDEX":2})", part));
            Wait(0.1f);
            // Without this the checks for rest below would also pass for an effect that never
            // moved the camera.
            ASSERT_NE(camera.Position(), Vec3(0));
            if (hides)
                m_Player.Hide();
            else
                m_Player.MoveToNext(false);
            Wait(0.1f);
            EXPECT_EQ(camera.Position(), Vec3(0));
            EXPECT_EQ(Camera::Main()->Size(), 1);
            EXPECT_TRUE(m_Player.FinishDirection()) << "a direction flag is left";
            // Long enough for anything the first record still had under way to show itself. The
            // second record has no text, so the line must stay empty.
            Wait(1.5f);
            EXPECT_EQ(Line(), "");
        }
    }
}

TEST_F(EffectsTest, WithoutACameraItsEffectsEndAtOnce) {
    Camera::Main()->GetNode().SetTag("");
    // The screen effect asks for an endless run, and still nothing may be directing after `Play`.
    Play(R"({"INDEX":1,"BG":{"IMAGE_NAME":"a","EFFECT":7},"SCREEN_EFFECT":{"EFFECT":21,"DURATION":-1}})");
    EXPECT_FALSE(m_Player.IsEnableDirection());
}

} // namespace
