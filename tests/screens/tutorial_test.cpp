/*
 * Plays the tutorial inside the running game, from the title screen to the lobby, and checks what
 * a player can see and press at each step. The fixture brings the game to the open tutorial, and
 * its helpers read the live node tree and the widgets on the canvas. Begin has to succeed first,
 * since those helpers look up the open tutorial directly.
 */
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/view.h"
#include "screens/lobby/ui_lobby_nav.h"
#include "screens/tutorial/ui_tutorial.h"
#include "support/game/game_test.h"
#include "support/scripted_sdk.h"

#include <algorithm>

using namespace Quillmoor;
using Pane = UILobbyNav::kSTATE;

namespace {

class Tutorial : public GameTest, public testing::WithParamInterface<int> {
protected:
    // GetParam is already set when the constructor runs, so the game starts 720 wide at the height
    // under test.
    Tutorial() : GameTest({.screenSize = Vec2(720, GetParam())}) {}

    // Stops at the first step that fails, which is why the tests assert on it before going on.
    bool Begin() {
        return ReachTitle() && ClearEpisodesThrough(kPrologue) && Press("OnTouchStart") && Reach("UITutorial");
    }

    /// The name of the lifted control, if there is one.
    static std::string Lifted() {
        // A lifted control sits under the tutorial as its last child and carries a Panel. When the
        // last child has none, the step has lifted nothing.
        const Node& last = *GameManager::Instance().GetObject<UITutorial>()->GetNode().Children().back();
        return last.Get<Panel>() ? last.Name() : "";
    }
    /// The words and buttons of the screens below that the skip button hides, beyond what its talk box hides anyway.
    static std::vector<std::string> UnderSkip() {
        const auto shown = Canvas::Current().ShownWidgets();
        const auto named = [&](const Node* node) {
            return std::ranges::find(shown, node, [](const auto& one) { return &one.item->GetNode(); });
        };
        const auto skip =
            std::ranges::find(shown, "OnTouchSkip", [](const auto& one) { return one.item->GetNode().Name(); });
        // A missing skip button gives a list that is not empty, so a comparison with an empty one
        // fails.
        if (skip == shown.end())
            return {"no skip button"};
        const Node& tutorial = GameManager::Instance().GetObject<UITutorial>()->GetNode();
        const Node* box = skip->item->GetNode().Parent();
        // A box that covers the skip button completely hides those widgets already, so none are
        // reported. If the button juts out even partly, the search below still runs.
        if (const auto talk = named(box); box != &tutorial && talk != shown.end() &&
                                          talk->screenBounds.Intersection(skip->screenBounds) == skip->screenBounds)
            return {};

        const Vec2 stage = View::Current().stage.Size();
        std::vector<std::string> hidden;
        for (const auto& [item, bounds] : shown) {
            const auto* label = dynamic_cast<const Label*>(item);
            const auto* button = dynamic_cast<const Button*>(item);
            // A button counts only below a quarter of the stage's area. On a stage of 720 by 1280
            // the limit is 230400, so a 200 by 100 button counts and a full-screen one does not.
            // Labels count at any size.
            const bool isSmall = bounds.Size().x * bounds.Size().y < stage.x * stage.y / 4;
            const bool isOwn = IsWithin(item->GetNode(), *box) || item->GetNode().Name() == "OnTouchTutorial";
            if (((label && !label->ShownText().empty()) || (button && isSmall)) && !isOwn &&
                !bounds.Intersection(skip->screenBounds).IsEmpty())
                hidden.push_back(item->GetNode().Name());
        }
        return hidden;
    }
    // A node counts as within itself, and the climb ends with false at a node without a parent.
    static bool IsWithin(const Node& node, const Node& ancestor) {
        return &node == &ancestor || (node.Parent() && IsWithin(*node.Parent(), ancestor));
    }
    // Refers to the rows the game itself holds, so a test can change them while the tutorial is
    // open.
    static std::vector<TutorialData>& Rows() {
        return const_cast<std::vector<TutorialData>&>(TableManager::Instance().GetTutorialDatas());
    }
};

TEST_P(Tutorial, TheTourLiftsEachControlAndLeavesThemAllWorking) {
    ASSERT_TRUE(Begin());
    EXPECT_FALSE(IsOpen("UIAttendance"));
    const std::pair<Pane, std::string> tour[] = {{Pane::Lobby, ""},           {Pane::Lobby, "OnTouchEnterStory"},
                                                 {Pane::Closet, "NavCloset"}, {Pane::Room, "NavRoom"},
                                                 {Pane::Room, "Tray"},        {Pane::Mission, "NavMission"},
                                                 {Pane::Diary, "NavDiary"},   {Pane::Lobby, "OnTouchMail"}};
    for (const auto& [pane, control] : tour) {
        EXPECT_EQ(UILobbyNav::PaneInView(), pane) << control;
        EXPECT_EQ(Lifted(), control);
        EXPECT_EQ(IsOpen("UIRoomInfo"), control == "Tray");
        EXPECT_EQ(Targets().size(), 2u) << "only the tutorial and its skip button, at " << control;
        EXPECT_EQ(UnderSkip(), std::vector<std::string>{}) << control;
        // The back key must leave the step alone: had it closed or advanced the tutorial, the
        // press or the next entry's checks would fail.
        Back();
        Press("OnTouchTutorial");
    }
    EXPECT_NE(Player().TUTORIAL, 0);
    EXPECT_EQ(TopLayer(), "UIAttendance");
    ASSERT_TRUE(DismissGreetings());
    for (const char* control : {"OnTouchEnterStory", "NavCloset", "NavRoom", "NavMission", "NavDiary", "OnTouchMail"})
        EXPECT_TRUE(CanTap(control)) << control;
}

TEST_P(Tutorial, SkippingPutsTheControlBackAndAFailedRequestCanBeRepeated) {
    ASSERT_TRUE(Begin());
    // Parent and position are noted before the press that lifts the control, because the skip has
    // to restore exactly these.
    const Ref<Node> story = Scene::Current().Root().Find("OnTouchEnterStory");
    const Node* parent = story->Parent();
    const Vec2 place = story->WorldPosition();
    Press("OnTouchTutorial");
    EXPECT_EQ(story->WorldPosition(), place);

    const auto failing = std::make_shared<ScriptedFunctions>();
    // An empty reply makes the request fail. The tutorial then stays on top although the control
    // is already back in place, so the second skip starts with nothing lifted.
    failing->replies["user"] = std::nullopt;
    const auto working = std::exchange(Outside().functions, failing);
    Press("OnTouchSkip");
    EXPECT_EQ(TopLayer(), "UITutorial");
    EXPECT_EQ(story->Parent(), parent);
    EXPECT_EQ(story->WorldPosition(), place);
    EXPECT_FALSE(story->Get<Panel>());

    Outside().functions = working;
    Press("OnTouchSkip");
    EXPECT_FALSE(IsOpen("UITutorial"));
    EXPECT_NE(Player().TUTORIAL, 0);
}

TEST_P(Tutorial, ARowThatHitsNothingAndAnEmptyTableCanBeTappedThrough) {
    ASSERT_TRUE(Begin());
    // With two rows left, the press moves on to the second, whose target point lies on no control.
    Rows().resize(2);
    Rows()[1].TARGET_POS = {5000, 0};
    Press("OnTouchTutorial");
    EXPECT_EQ(Lifted(), "");
    EXPECT_TRUE(CanTap("OnTouchTutorial"));

    // Closed before it is done, the lobby opens it again.
    Rows().clear();
    // The rows are cleared before the pop, so the reopened tutorial finds none. It logs that once
    // and ends with a single press.
    GameManager::Instance().Pop<UITutorial>();
    EXPECT_EQ(TakeLogged("TUTORIAL"), 1);
    Press("OnTouchTutorial");
    EXPECT_NE(Player().TUTORIAL, 0);
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, Tutorial, testing::Values(1280, 1560));

} // namespace
