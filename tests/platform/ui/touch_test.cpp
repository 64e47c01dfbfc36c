/*
 * Sends presses, moves, wheel steps, keys and driver commands to widgets and checks which handlers
 * hear them. A TouchProbe on the panel around the widgets writes down the events that reach it and
 * offers the handlers that the XML names in click, change and submit. Show builds that panel and
 * runs a frame before any input; Heard then takes the notes and empties them, so a comparison
 * covers only what came since the last one.
 */
#include "base/format.h"
#include "base/utf8.h"
#include "platform/scene/register.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"
#include "support/host/driver.h"
#include "support/host/host_test.h"

#include <sstream>

namespace {

/// Notes what reaches it.
class TouchProbe final : public Component {
public:
    void OnPress(bool isDown) override {
        heard += isDown ? "down " : "up ";
        // Cancelling during the release must not swallow the click, which still follows it in the
        // tests below.
        if (!isDown)
            TouchRouter::Current().CancelTouch();
    }
    void OnDrag(Vec2 delta) override { dragged += delta; }

    void Clicked() { heard += "click "; }
    void Changed() { heard += "change "; }
    void Submitted(const std::string& text) { submitted = text; }
    void Close() { GetNode().DestroyImmediate(); }

    std::string heard, submitted;
    Vec2 dragged;

    BOOST_DESCRIBE_CLASS(TouchProbe, (), (Clicked, Changed, Submitted, Close), (), ())
};
REGISTER_COMPONENT(TouchProbe);

class TouchTest : public HostTest {
protected:
    template <class T>
    T& Show(std::string_view xml) {
        // The probe stands above the tested XML, so handler names such as Clicked are found on it,
        // and events from the widgets come up to it.
        m_Probe = Build(Format(R"(<Panel component="TouchProbe">{0}</Panel>)", xml))->Get<TouchProbe>();
        Frame();
        return *m_Probe->GetNode().GetInChildren<T>();
    }

    /// Rows of 100 in a view of 300 around the centre.
    ScrollView& ShowList(int rows) {
        std::string cells;
        for (int i = 0; i < rows; ++i)
            cells += Format(R"(<Button name="{0}" size="200 100" click="Clicked"/>)", i);
        return Show<ScrollView>(
            Format(R"(<ScrollView size="400 300"><Grid direction="Vertical">{0}</Grid></ScrollView>)", cells));
    }

    float RowY(std::string_view name) { return m_Probe->GetNode().Find(name)->WorldPosition().y; }
    std::string Heard() { return std::exchange(m_Probe->heard, {}); }
    void Key(InputEvent::Key key) { Send({.kind = InputEvent::Kind::Key, .key = key}); }
    void Text(InputEvent::Kind kind, std::string text) { Send({.kind = kind, .text = std::move(text)}); }

    Ref<TouchProbe> m_Probe;
};

TEST_F(TouchTest, AClickIsAPressAndReleaseOnTheSameButton) {
    Button& button = Show<Button>(R"(<Button size="200" click="Clicked"/>)");
    PressAt({0, 0});
    EXPECT_TRUE(button.LooksPressed());
    // A finger that slips by a few pixels still clicks, while the drag of 60 further down does
    // not.
    MoveTo({5, 5});
    Release();
    EXPECT_FALSE(button.LooksPressed());
    EXPECT_EQ(Heard(), "down up click ");

    Drag({0, 0}, {60, 0});
    EXPECT_EQ(Heard(), "down up ");
    EXPECT_NEAR(m_Probe->dragged.x, 60, 0.01);

    PressAt({0, 0});
    Build(R"(<Panel depth="1" stretch="0" collider="true"/>)");
    Release();
    EXPECT_EQ(Heard(), "down up ");
}

TEST_F(TouchTest, ACancelledTouchIsHeardNoMore) {
    Button& button = Show<Button>(R"(<Button size="200" click="Clicked"/>)");
    PressAt({0, 0});
    // After this neither the move nor the release is passed on, so "down" has no "up".
    TouchRouter::Current().CancelTouch();
    EXPECT_FALSE(button.LooksPressed());
    MoveTo({50, 0});
    Release();
    EXPECT_EQ(Heard(), "down ");
    EXPECT_EQ(m_Probe->dragged, Vec2());
}

TEST_F(TouchTest, AScreenMayGoAwayInItsHandlerOrUnderTheFinger) {
    Show<Button>(R"(<Button size="200" click="Close"/>)");
    // A button without a name goes by its click handler, and here that handler destroys the
    // button's own screen.
    Tap("Close");
    EXPECT_FALSE(m_Probe);

    ShowList(9);
    PressAt({0, 0});
    MoveTo({0, 50});
    // The list is being dragged when it goes; the later move and release must not reach it.
    m_Probe->Close();
    Frame();
    MoveTo({0, 90});
    Release();
    EXPECT_TRUE(Targets().empty());
}

TEST_F(TouchTest, RaysMeetCollidersTopFirstAndSkipFlatOrSwitchedOffOnes) {
    Show<Button>(R"(<Button name="Top" size="50" depth="1"/><Collider name="Low" size="50"/>
        <Button size="50" scale="0"/><Collider size="50" enabled="false"/><Button size="50" active="false"/>)");
    // Window pixel 360, 640 is the centre, where all five overlap. Depth 1 puts Top first; zero
    // scale, a disabled collider and an inactive node each take one out.
    const std::vector<Collider*> hits = Canvas::Current().RaycastAll({360, 640});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->GetNode().Name(), "Top");
    EXPECT_EQ(hits[1]->GetNode().Name(), "Low");
}

TEST_F(TouchTest, AScrollViewKeepsDragsAlongItsAxisAndClipsTouches) {
    ShowList(9);
    EXPECT_EQ(RowY("0"), 100);
    EXPECT_FALSE(CanTap("3"));

    Drag({0, -100}, {10, 100});
    Wait(1);
    EXPECT_NEAR(RowY("0"), 300, 0.5);
    EXPECT_EQ(Heard(), "down up ");
    EXPECT_EQ(m_Probe->dragged, Vec2());
    EXPECT_TRUE(CanTap("3"));
    EXPECT_FALSE(CanTap("0"));

    // This drag goes mainly across the axis, so the view leaves it to the probe and does not
    // scroll.
    Drag({-180, 0}, {0, 20});
    EXPECT_NEAR(RowY("0"), 300, 0.5);
    EXPECT_NEAR(m_Probe->dragged.x, 180, 0.01);
}

TEST_F(TouchTest, AFlickGlidesOnUntilItIsCaughtOrReachesTheEnd) {
    ScrollView& view = ShowList(12);
    const auto flick = [&] {
        PressAt({0, -100});
        for (float y = -70; y <= 110; y += 30)
            MoveTo({0, y});
        Release();
    };
    flick();
    const float released = RowY("0");
    Frames(3);
    EXPECT_GT(RowY("0"), released + 30);
    Heard();
    // The press stops the glide and is used up by that, so no click follows.
    TapAt({0, 0});
    EXPECT_EQ(Heard(), "down up ");

    flick();
    Wait(3);
    EXPECT_NEAR(RowY("11"), -100, 0.01);
    EXPECT_NEAR(view.DragAmount(), 1, 0.001);
}

TEST_F(TouchTest, WheelAmountAndResetStayInsideTheContent) {
    ScrollView& view = ShowList(9);
    Wheel({0, 0}, 3);
    EXPECT_EQ(RowY("0"), 100);
    Wheel({0, 0}, -50);
    EXPECT_EQ(RowY("8"), -100);
    // 900 of rows in a view of 300 leave 600 to scroll. Half of that is 300, which lifts row 4
    // from -300 to 0.
    view.SetDragAmount(0.5f);
    EXPECT_EQ(RowY("4"), 0);
    view.ResetPosition();
    EXPECT_EQ(RowY("0"), 100);
}

TEST_F(TouchTest, SmallContentSpringsBackToItsPivot) {
    ScrollView& view = Show<ScrollView>(
        R"(<ScrollView size="400 100" direction="Horizontal" padding="10"><Widget name="Cell" size="100"/></ScrollView>)");
    const Node& cell = *view.GetNode().Find("Cell");
    Drag({0, 0}, {150, 0});
    EXPECT_GT(cell.WorldPosition().x, -130);
    Wait(1);
    // The cell rests at the left edge plus the padding plus half its width: -200 + 10 + 50 = -140.
    EXPECT_NEAR(cell.WorldPosition().x, -140, 0.01);
    view.SetContentPivot(Pivot::Center);
    view.ResetPosition();
    EXPECT_NEAR(cell.WorldPosition().x, 0, 0.01);
}

TEST_F(TouchTest, OneToggleOfAGroupIsOn) {
    Toggle& first = Show<Toggle>(R"(
        <Toggle name="A" size="90" group="Tabs" on="true" whenOn="Mark"><Label name="Mark" text="on"/></Toggle>
        <Toggle name="B" size="90" pos="100 0" group="Tabs" change="Changed" click="Clicked"/>
        <Toggle name="Alone" size="90" pos="200 0" on="true"/>)");
    EXPECT_TRUE(ShowsText("on"));
    Tap("B");
    // The second tap clicks but changes nothing, since a toggle in a group cannot be tapped off;
    // Alone, which has no group, can.
    Tap("B");
    EXPECT_EQ(Heard(), "down up change click down up click ");
    EXPECT_FALSE(first.IsOn());
    EXPECT_FALSE(ShowsText("on"));

    const Toggle& alone = *m_Probe->GetNode().Find("Alone")->Get<Toggle>();
    EXPECT_TRUE(alone.IsOn());
    Tap("Alone");
    EXPECT_FALSE(alone.IsOn());
}

TEST_F(TouchTest, ASliderFollowsTheFingerInSteps) {
    Slider& slider =
        Show<Slider>(R"(<Slider size="400 20" steps="4" change="Changed" thumb="Thumb"><Node name="Thumb"/></Slider>)");
    slider.SetValue(0.5f);
    // -90 is 110 along a width of 400, or 0.275, and the nearest quarter is 0.25. The change is
    // heard before "down", and setting the value in code added none.
    TapAt({-90, 0});
    EXPECT_EQ(slider.Value(), 0.25f);
    EXPECT_EQ(Heard(), "change down up ");
    Drag({-90, 0}, {350, 200});
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(slider.GetNode().Find("Thumb")->WorldPosition().x, 200);
    EXPECT_EQ(m_Probe->dragged, Vec2());
}

TEST_F(TouchTest, AFieldEditsComposesAndPastesWithinItsLimit) {
    using enum InputEvent::Key;
    TextField& field = Show<TextField>(R"(<TextField size="400 60" limit="6" submit="Submitted" placeholder="Hint">
        <Label name="Hint" text="Name"/><Button click="Submit" size="80" pos="0 -100"/></TextField>)");
    EXPECT_EQ(Texts(), std::vector<std::string>{"Name"});
    // The tag is taken as plain letters. Left and Backspace remove the closing bracket, Home and
    // Delete the opening one, so bx stays with the caret before it.
    Text(InputEvent::Kind::Text, "[b]x");
    Key(Left);
    Key(Backspace);
    Key(Home);
    Key(Delete);
    Text(InputEvent::Kind::Composition, "ㄹ");
    Key(Backspace);
    Text(InputEvent::Kind::Composition, "로");
    // A composition is shown at the caret but is not part of the value until it is committed.
    EXPECT_EQ(Texts(), std::vector<std::string>{"로bx"});
    EXPECT_EQ(field.Value(), "bx");

    Text(InputEvent::Kind::Text, "로");
    Text(InputEvent::Kind::Composition, "완");
    // Tapping the button commits the open composition before the handler gets the text.
    Tap("Submit");
    EXPECT_EQ(m_Probe->submitted, "로완bx");

    Phone().SetClipboard("1\n234");
    TapAt({190, 0});
    // Four letters are there and the limit is 6, so of the pasted text only 1 and 2 fit; the line
    // break is dropped.
    Key(Paste);
    Key(Enter);
    EXPECT_EQ(m_Probe->submitted, "로완bx12");
}

TEST_F(TouchTest, AFieldStepsDeletesAndFillsByWholeLetters) {
    using enum InputEvent::Key;
    TextField& field = Show<TextField>(R"(<TextField size="400 60" limit="4"/>)");
    const auto typeKeys = [&](std::u32string_view keys) {
        // Each code point is an event of its own, so a combining mark arrives after its letter.
        for (const char32_t code : keys)
            Text(InputEvent::Kind::Text, Utf8::Encode({&code, 1}));
    };
    typeKeys(U"n\u0308a\u0301");
    Key(Left);
    typeKeys(U"x");
    EXPECT_EQ(field.Value(), "n\u0308xa\u0301");
    Key(Left);
    Key(Left);
    // The caret stands at the start, and Delete takes the n together with its mark.
    Key(Delete);
    Key(Right);
    typeKeys(U"bc");
    EXPECT_EQ(field.Value(), "xbca\u0301");

    // Full: a letter is refused with the mark typed after it, and spaces at either end take no room.
    typeKeys(U"d\u0308");
    Key(Home);
    typeKeys(U"\u3000");
    EXPECT_EQ(field.Value(), "\u3000xbca\u0301");
    Key(End);
    typeKeys(U"e\u0301 ");
    EXPECT_EQ(field.Value(), "\u3000xbca\u0301 ");

    // Nor do they take room without end: a clipboard of nothing else is not pasted whole.
    field.SetValue("");
    Phone().SetClipboard(std::string(100'000, ' '));
    Key(Paste);
    EXPECT_LT(field.Value().size(), 100u);
}

TEST_F(TouchTest, ACoveredFieldTakesNoKeys) {
    TextField& field = Show<TextField>(R"(<TextField size="400 60"/>)");
    // The field takes text without being tapped, but not while a button lies over it: a is lost
    // and b arrives.
    Node* cover = Build(R"(<Button stretch="0"/>)");
    Text(InputEvent::Kind::Text, "a");
    cover->DestroyImmediate();
    Text(InputEvent::Kind::Text, "b");
    EXPECT_EQ(field.Value(), "b");
}

TEST_F(TouchTest, TheDriverAnswersEachCommandWithALineOfJson) {
    Show<Button>(R"(<Button click="Clicked" size="100" pos="100 200"><Label text="[b]Go"/></Button>
        <TextField name="Name" size="400 60" submit="Submitted"/>)");
    Driver driver(*this, [] { return std::vector<std::string>{"UILobby"}; });
    const TempFolder folder;
    // The blank line gets no answer, so seven commands give seven lines. Window y runs down: the
    // button at 100, 200 is reported at 360 + 100 and 640 - 200.
    std::istringstream commands(
        "state\n\ntap Clicked\ntap 460 440\ndrag 460 440 460 400\ntype Ann Lee\nuntil UILobby\nshot " +
        (folder / "a.png").string());
    std::ostringstream answers;
    driver.Run(commands, answers);

    std::string expected = R"({"ok":true,"layers":["UILobby"],"targets":[{"name":"Clicked","x":460,"y":440},)"
                           R"({"name":"Name","x":360,"y":640}],"texts":["Go"]})"
                           "\n";
    for (int i = 0; i < 6; ++i)
        expected += "{\"ok\":true}\n";
    EXPECT_EQ(answers.str(), expected);
    EXPECT_EQ(Heard(), "down up click down up click down up ");
    EXPECT_NEAR(m_Probe->dragged.y, 40, 0.01);
    EXPECT_EQ(m_Probe->submitted, "Ann Lee");
    EXPECT_TRUE(std::filesystem::exists(folder / "a.png"));

    // Unknown commands, missing or unfit arguments and a layer that does not come are each
    // answered with an error in the same JSON form.
    for (const char* bad :
         {"dance", "wait", "wait -1", "tap Nobody", "tap Clicked 1", "drag 1 2", "until UIShop 1", "focus"})
        EXPECT_TRUE(driver.Execute(bad).starts_with(R"({"ok":false,"error":)")) << bad;
}

} // namespace
