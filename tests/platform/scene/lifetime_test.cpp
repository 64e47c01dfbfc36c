/*
 * Checks when components, routines and delayed callbacks run, and when they must stop. Probes
 * write words into one trace string owned by the fixture, so a single comparison shows both which
 * handlers ran and in what order. The tests step the scene by frames, and some take the trace with
 * std::exchange, which empties it for the next step.
 */
#include "platform/animation/tween.h"
#include "platform/scene/time.h"
#include "support/host/host_test.h"

#include <limits>

namespace {

/// Writes what happens to it into a shared trace.
class Probe : public Component {
public:
    Routine Count(std::string mark) {
        for (;;) {
            *trace += mark;
            co_await NextFrame();
        }
    }

    // The first wait makes sure that first is called from a resumed routine and not from within
    // StartRoutine. The condition after it is already true, so second runs soon unless the routine
    // was ended.
    Routine Do(Action first, Action second) {
        co_await NextFrame();
        first();
        co_await Until([] { return true; });
        second();
    }

    Routine Nested() {
        co_await Pause(0.5f);
        *trace += "after";
    }

    std::string* trace = nullptr;
    Action onUpdate;

private:
    Routine Pause(float seconds) { co_await Seconds(seconds); }

    void Update(float) override { RunOnce(onUpdate); }
};

class Tracer final : public Probe {
    void Start() override { *trace += "start "; }
    void FixedUpdate(float) override { *trace += "fixed "; }
    void Update(float) override { *trace += "update "; }
    void Animate(float) override { *trace += "animate "; }
    void LateUpdate(float) override { *trace += "late "; }
    void OnFocus(bool hasFocus) override { *trace += hasFocus ? "gain " : "loss "; }
};

class Lifetime : public HostTest {
protected:
    template <class T = Probe>
    T& Make(Node* parent = nullptr) {
        T& probe = Node::Create("Probe", parent).Add<T>();
        probe.trace = &trace;
        return probe;
    }

    std::string trace;
};

TEST_F(Lifetime, AFrameRunsInOrderAndOnlyWithFocus) {
    Probe& tracer = Make<Tracer>();
    // The routine writes its first mark inside StartRoutine, before its first wait, so that mark
    // stands ahead of the posted call, which waits for the frame.
    tracer.StartRoutine(tracer.Count("routine "));
    MainQueue::Current().Post([&] { trace += "posted "; });
    Frame(0.03f);
    EXPECT_EQ(std::exchange(trace, {}), "routine posted start fixed update routine animate late ");

    SetFocus(true);
    Away(60);
    EXPECT_EQ(trace, "loss gain ");
    EXPECT_NEAR(Time::Real() - Time::Now(), 60, 1e-3);
}

TEST_F(Lifetime, AHandlerMayDestroyItsOwnScreenAndRunOn) {
    Node& screen = Node::Create("Screen");
    const Ref<Probe> first = &Make(&screen), second = &Make(&screen);
    second->onUpdate = [&] { trace += "second"; };
    first->onUpdate = [&] {
        screen.DestroyImmediate();
        // The Ref is false as soon as the node is destroyed, yet the name can still be read while
        // the handler runs on. The trace ends up without "second", so the other probe was not
        // updated after that.
        EXPECT_FALSE(second);
        trace += second->GetNode().Name();
    };
    Frames(2);
    EXPECT_EQ(trace, "Probe");
    EXPECT_TRUE(Scene::Current().Root().Children().empty());
}

TEST_F(Lifetime, AChildMovedOutOfADoomedNodeSurvives) {
    const Ref<Node> screen = &Node::Create("Screen");
    const Ref<Probe> cell = &Make(screen);
    // Destroy stops the subtree at once but removes it only in the next frame, which leaves time
    // to move the child out.
    screen->Destroy();
    EXPECT_FALSE(cell->IsRunning());
    cell->GetNode().SetParent(nullptr);
    Frame();
    EXPECT_FALSE(screen);
    EXPECT_TRUE(cell && cell->IsRunning());
}

TEST_F(Lifetime, ARoutineThatEndsItselfInAnyWayNeverResumes) {
    RoutineHandle handle;
    const std::function<void(Probe&)> endings[] = {
        [&](Probe&) { handle.Stop(); },
        [](Probe& probe) { probe.GetNode().SetActive(false), probe.GetNode().SetActive(true); },
        [](Probe& probe) { probe.GetNode().Parent()->DestroyImmediate(); },
        [](Probe& probe) { probe.Destroy(); },
    };
    for (const auto& end : endings) {
        Probe& probe = Make(&Node::Create("Parent"));
        // Each ending must let the current call finish, which writes "ran", and keep second from
        // running in the frames that remain.
        handle = probe.StartRoutine(probe.Do([&] { end(probe), trace += "ran "; }, [&] { trace += "resumed"; }));
        Frames(3);
        EXPECT_EQ(std::exchange(trace, {}), "ran ");
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Lifetime, ARoutineWaitsForTheOneItCalls) {
    Probe& probe = Make();
    const RoutineHandle handle = probe.StartRoutine(probe.Nested());
    Frames(29);
    EXPECT_EQ(trace, "");
    Frame();
    EXPECT_EQ(trace, "after");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Lifetime, TheSceneTellsHowLongNothingIsDue) {
    const Scene& scene = Scene::Current();
    Probe& probe = Make();
    Frame();
    // Probe overrides Update, but that alone does not count as something due.
    EXPECT_EQ(scene.TimeUntilDue(), std::numeric_limits<double>::infinity());

    const double callTime = Time::Now() + 5;
    probe.CallAfter(5, [] {});
    const auto expectCallIsNext = [&] { EXPECT_NEAR(scene.TimeUntilDue(), callTime - Time::Now(), 1e-4); };
    Frame();
    expectCallIsNext();

    TweenPosition::Begin(probe.GetNode(), 0.1f, Vec3(10, 0, 0));
    Frame();
    EXPECT_EQ(scene.TimeUntilDue(), 0) << "a moving node";
    Wait(0.2f);
    expectCallIsNext();

    bool isMet = false;
    // The pointer is a parameter because a coroutine keeps its parameters in its own frame, while
    // a lambda's captures die with the temporary lambda at the end of this statement.
    const RoutineHandle waiting =
        probe.StartRoutine([](const bool* flag) -> Routine { co_await Until([flag] { return *flag; }); }(&isMet));
    RoutineHandle counting = probe.StartRoutine(probe.Count(""));
    Frame();
    EXPECT_EQ(scene.TimeUntilDue(), 0) << "both";
    counting.Stop();
    Frame();
    EXPECT_EQ(scene.TimeUntilDue(), 0) << "a condition";
    isMet = true;
    Frame();
    EXPECT_FALSE(waiting.IsRunning());
    expectCallIsNext();
}

TEST_F(Lifetime, CallbacksAreDroppedWithTheirOwnerButNotWhenItHides) {
    Probe &hidden = Make(), &pooled = Make(), &closed = Make();
    const Action reply = closed.Tied([&] { trace += "reply"; });
    hidden.CallAfter(0.1f, [&] { trace += "hidden"; });
    pooled.CallAfter(0.1f, [&] { trace += "pooled"; });

    // A hidden owner keeps its delayed call, CutTies drops the call of a living one, and
    // destruction silences a tied action, both before the frame that removes the node and after
    // it.
    hidden.GetNode().SetActive(false);
    pooled.CutTies();
    closed.GetNode().Destroy();
    reply();
    Wait(1);
    reply();
    EXPECT_EQ(trace, "hidden");
}

} // namespace
