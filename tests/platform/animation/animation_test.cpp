/*
 * Plays clips and tweens on nodes built from markup and checks the values they give at chosen
 * times. Frame and Wait move the time on, and the clips then write to the node's properties or
 * send events, which reach methods of Listener by name. The times and the key values in the markup
 * determine each expected number, and many checks rely on the time that earlier frames have used
 * up.
 */
#include "platform/animation/animation.h"

#include "base/format.h"
#include "platform/animation/tween.h"
#include "platform/scene/register.h"
#include "platform/ui/sprite.h"
#include "support/host/host_test.h"

namespace {

// Receives the events of a clip and records their order in "heard". Again and Close interfere with
// the animation while it is sending: one restarts it, the other destroys its node.
class Listener : public Component {
public:
    void A() { heard += 'A'; }
    void B() { heard += 'B'; }
    void Again() { GetNode().Get<Animation>()->Play(); }
    void Close() { GetNode().DestroyImmediate(); }

    std::string heard;
    std::shared_ptr<AnimationClip> m_Clip;

    // Events and attributes find members by the names listed here, so a new method that a clip
    // should call must be added. The tests read "heard" directly, so it is not listed.
    BOOST_DESCRIBE_CLASS(Listener, (Component), (A, B, Again, Close, m_Clip), (), ())
};
REGISTER_COMPONENT(Listener);

class Clips : public HostTest {
protected:
    // Gives null if the clip inside has a fault, which FaultsAreNamed relies on.
    Node* Playing(std::string_view attributes, std::string_view inside) {
        return Build(Format(R"(<Animation component="Listener" play="It"><Clip name="It" {0}>{1}</Clip></Animation>)",
                            attributes, inside));
    }
};

TEST_F(Clips, DriveEveryPropertyAndStartAgainOnActivation) {
    Node* root = Build(R"(<Panel component="Animation" play="Show">
        <Clip name="Show" length="3">
          <Track alpha="0: 0; 1: 1"/>
          <Track node="Bar" pos="0: 0 0; 1: 100 -40 In" scale="0.25: 2; 0.75: 4 1" rotation="0: 0; 1: 80 Out"
                 color="0: #000000; 1: #ff0000" fill="0: 1; 1: 0 Step" enabled="0: true; 0.75: false"/>
          <Track node="Mark" active="0: false; 0.5: true"/>
        </Clip>
        <Node><Sprite name="Bar" solid="true" size="10 10" alpha="0.25"/></Node><Node name="Mark"/>
    </Panel>)");
    const Node& bar = *root->Find("Bar");
    const Sprite& sprite = *bar.Get<Sprite>();
    EXPECT_FALSE(root->Find("Mark")->IsActive());

    // Halfway, In has covered a quarter of the way, so 100 becomes 25, and Out three quarters, so
    // 80 becomes 60. The scale runs from 0.25 to 0.75 and is halfway between 2 2 and 4 1. The
    // colour track leaves the sprite's own alpha at 0.25, and Step keeps the old fill until its
    // key is reached.
    Frame(0.5f);
    EXPECT_EQ(root->Get<Area>()->Alpha(), 0.5f);
    EXPECT_EQ(bar.Position(), Vec3(25, -10, 0));
    EXPECT_EQ(bar.Scale(), Vec3(3, 1.5f, 1));
    EXPECT_EQ(bar.Rotation().z, 60);
    EXPECT_EQ(sprite.GetColor(), (Color{0.5f, 0, 0, 0.25f}));
    EXPECT_EQ(sprite.FillAmount(), 1);
    EXPECT_TRUE(sprite.IsEnabled() && root->Find("Mark")->IsActive());

    Frame(0.5f);
    EXPECT_EQ(sprite.FillAmount(), 0);
    EXPECT_FALSE(sprite.IsEnabled());
    // The last key is at 1 second but the clip lasts 3. Until 2.9 it plays on without changing the
    // scene, and at 3.1 it has ended.
    const auto changes = Scene::Current().ChangeCount();
    Wait(1.9f);
    EXPECT_EQ(Scene::Current().ChangeCount(), changes);
    EXPECT_TRUE(root->Get<Animation>()->IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(root->Get<Animation>()->IsPlaying());

    // Activation applies the clip's first values at once, without waiting for a frame.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(root->Get<Area>()->Alpha(), 0);
}

// The frames end at 0.5, 1, 1.75 and 2.25 seconds. The looping clip lasts 1 second, up to its last
// event, so it sends A at the start and then B and A at each of the two turns, even when a frame
// jumps over the turn.
TEST_F(Clips, SendEachEventOnceAPass) {
    constexpr std::string_view kEvents = R"(<Event time="1" send="B"/><Event time="0" send="A"/>)";
    const Listener& once = *Playing("", kEvents)->Get<Listener>();
    const Listener& looping = *Playing(R"(loop="true")", kEvents)->Get<Listener>();
    // Playing again drops the rest of the old pass, so B is never heard. The second pass starts at
    // 1 second and reaches its events in the last frame.
    const Listener& replayed =
        *Playing("", R"(<Event time="1" send="A"/><Event time="1" send="Again"/><Event time="1" send="B"/>)")
             ->Get<Listener>();
    // The node is destroyed by the first event, so the second, whose name Listener lacks, must not
    // be sent any more.
    const Ref<Node> closed = Playing("", R"(<Event time="1" send="Close"/><Event time="1" send="Unknown"/>)");
    for (const float seconds : {0.5f, 0.5f, 0.75f, 0.5f})
        Frame(seconds);
    EXPECT_EQ(once.heard, "AB");
    EXPECT_EQ(looping.heard, "ABABA");
    EXPECT_EQ(replayed.heard, "AA");
    EXPECT_FALSE(closed);
}

TEST_F(Clips, FromAFileCanBeAddedAndCutShort) {
    AddResource("Clips/Flash.xml", R"(<Clip><Track alpha="0: 1; 2: 0"/></Clip>)");
    Node* root = Build(R"(<Widget component="Listener Animation" m_Clip="Clips/Flash"/>)");
    Animation& animation = *root->Get<Animation>();
    // The loaded clip is known to Listener alone until AddClip. Its markup has no name, so it goes
    // by that of its file.
    EXPECT_FALSE(animation.Play("Flash"));
    const auto& clip = root->Get<Listener>()->m_Clip;
    animation.AddClip(clip, clip->Name());
    ASSERT_TRUE(animation.Play("Flash"));
    Frame();

    AnimationState& state = *animation.States().front();
    // Setting the time applies the clip's values at once, but the clip only ends in the next
    // frame.
    state.SetTime(state.Length());
    EXPECT_EQ(root->Get<Widget>()->Alpha(), 0);
    Frame();
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(Clips, FaultsAreNamed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<Track node="Nobody" pos="0: 1 1"/>)", "\"Nobody\""}, {R"(<Track fill="0: 1"/>)", "lacks the property"},
        {R"(<Track pos="1: 0 0; 0: 5 5"/>)", "keys of pos"},      {R"(<Track scale="0: 1 Bouncy"/>)", "keys of scale"},
        {R"(<Track width="0: 1"/>)", "unknown attribute width"},  {R"(<Event send="A"/>)", "needs time"}};
    // A fault makes the whole build fail and logs exactly one message that contains the given
    // piece.
    for (const auto& [inside, problem] : cases) {
        EXPECT_FALSE(Playing("", inside)) << inside;
        EXPECT_EQ(TakeLogged(problem), 1) << inside;
    }
}

using Tweens = HostTest;

// The second move starts at 200, where the first has brought the node, and halfway to -200 it is
// at 0. If the first move still ran, it would pull the node towards 800.
TEST_F(Tweens, ANewMoveTakesOverFromWhereTheNodeIs) {
    Node& node = *Build("<Widget/>");
    TweenPosition::Begin(node, 1, {800, 0, 0});
    TweenAlpha::Begin(node, 0.5f, 0);
    Frame(0.25f);
    EXPECT_EQ(node.Position().x, 200);
    EXPECT_EQ(node.Get<Widget>()->Alpha(), 0.5f);

    TweenPosition::Begin(node, 0.5f, {-200, 0, 0});
    Frame(0.25f);
    EXPECT_EQ(node.Position().x, 0);
    Frame(3);
    EXPECT_EQ(node.Position().x, -200);

    // A finished tween no longer writes to the node, so a position set by hand stays. With a
    // duration of 0 the end value holds at once.
    node.SetPosition(Vec2(7, 0));
    Frame();
    EXPECT_EQ(node.Position().x, 7);
    TweenAlpha::Begin(node, 0, 1);
    EXPECT_EQ(node.Get<Widget>()->Alpha(), 1);
}

} // namespace
