/*
 * Exercises the stack of screens, the popups above it, the object pools and the fitting to screen
 * shapes. Open writes a fresh template and pushes it under a key class, Sheet records what reaches
 * it, and callbacks leave their mark in trace. Several tests turn on callback order: what may be
 * opened, closed or cleared while another layer or popup is on its way out.
 */
#include "framework/popups/ui_pop_up.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/register.h"
#include "platform/ui/sprite.h"
#include "support/framework_test.h"

using namespace Quillmoor;

namespace {

/// Stands for any screen.
class Sheet : public QLayer {
public:
    enum class kNOTIFY { Other, Ping };

    void Initialization() override {
        QLayer::Initialization();
        if (m_ClosesAtOnce)
            Close();
    }
    void OnEscapeEvent() override { ++backKeys; }
    // Parsing goes by member name. Sent::Ping in the test is 0 and kNOTIFY::Ping is 1, so
    // comparing numbers would find Other.
    void Notify(Enum value) override { pings += EnumExtension::Parse<kNOTIFY>(value) == kNOTIFY::Ping; }
    bool IsBusyOverlay() const override { return m_IsBusy; }

    bool m_ClosesAtOnce = false, m_IsBusy = false;
    int backKeys = 0, pings = 0;

    BOOST_DESCRIBE_CLASS(Sheet, (QLayer), (m_ClosesAtOnce, m_IsBusy), (), ())
};
REGISTER_COMPONENT(Sheet);

// Keys need only be declared.
class A;
class B;
class C;

class LayerStack : public FrameworkTest {
protected:
    template <class Key>
    Sheet* Open(int depth, std::string_view more = "", Action onDispose = {}) {
        // A new number per call keeps templates apart even for the same key. The part after the
        // slash is the node's name, and a null result means that the push was refused or the layer
        // has already closed.
        const std::string path = Format("Templates/Sheet{0}", ++m_Count);
        AddResource(path + ".xml", Format("<Panel component='Sheet' depth='{0}' {1}/>", depth, more));
        Layers().Push<Key>(path, std::move(onDispose));
        const Node* node = Layers().GetUIRoot()->Find(path.substr(path.find('/') + 1));
        return node ? node->Get<Sheet>() : nullptr;
    }

    std::string trace;

private:
    int m_Count = 0;
};

TEST_F(LayerStack, KeepsOneLayerOfAClassAndNotifiesItByMemberName) {
    enum class Sent { Ping };
    const Sheet* first = Open<A>(1);
    EXPECT_FALSE(Open<A>(2));
    Layers().Notify<A>(Sent::Ping);
    Layers().Notify<B>(Sent::Ping);
    EXPECT_EQ(first->pings, 1);
    EXPECT_FALSE(Layers().HasKey<Sheet>());
}

TEST_F(LayerStack, TheTopIsTheDeepestAndOfEqualsTheEarliestSlot) {
    std::vector<QLayer*> announced;
    GameManager::OnChangeTopLayer->Subscribe(this, [&](QLayer* top) { announced.push_back(top); });
    Sheet* a = Open<A>(5);
    Sheet* b = Open<B>(5);
    Layers().Pop<A>();
    Sheet* c = Open<C>(5);
    c->Hide();
    // The second sheet does not displace the first at equal depth and is announced only when the
    // first is popped. The third then takes the freed slot, which comes before the second's, and
    // hiding it brings the second back.
    EXPECT_EQ(announced, (std::vector<QLayer*>{a, b, c, b}));
}

TEST_F(LayerStack, DisposeCallbacksChainEvenThroughALayerThatClosesAtOnce) {
    // The dispose callback reuses its own layer's key, so the slot must be free before the
    // callback runs. The new layer closes itself during Initialization, and its callback must
    // still follow.
    Open<A>(1, "", [&] { Open<A>(1, "m_ClosesAtOnce='true'", [&] { trace += "chained"; }); });
    Layers().Pop<A>();
    Frame();
    EXPECT_EQ(trace, "chained");
    EXPECT_TRUE(Layers().GetUIRoot()->Children().empty());
}

TEST_F(LayerStack, ClearRefusesPushesUntilItsCallback) {
    // This runs in the middle of Clear: the push is refused, and the pop must not make the other
    // layer's callback run twice, hence a single b. In the final callback pushes work again.
    Open<A>(1, "", [&] { Open<C>(1), Layers().Pop<B>(); });
    Open<B>(1, "", [&] { trace += "b"; });
    Layers().Clear([&] {
        EXPECT_TRUE(Layers().GetLayers().empty());
        Open<A>(1);
    });
    Frame();
    EXPECT_EQ(trace, "b");
    EXPECT_EQ(Layers().GetUIRoot()->Children().size(), 1u);
}

TEST_F(LayerStack, TheBackKeyGoesToTheOldestPopupThenTheTopLayerAndNeverPastTheBusyOverlay) {
    const Sheet* screen = Open<A>(1);
    Sheet* overlay = Open<B>(9, "m_IsBusy='true'");
    PopupManager::Instance().ShowPopup("first", false, [&] { trace += "ok "; });
    PopupManager::Instance().ShowYesNoPopup("second", {}, [&] { trace += "no"; });
    Back();
    EXPECT_EQ(trace, "");

    overlay->Hide();
    Back(), Back(), Back();
    EXPECT_EQ(trace, "ok no");
    EXPECT_EQ(Speaker().Played(), (std::vector<std::string>{"CONFIRM", "CANCEL"}));
    EXPECT_EQ(screen->backKeys, 1);
}

TEST_F(LayerStack, AReusedPopupKeepsNothingOfItsLastUse) {
    PopupManager::Instance().ShowLocalYesNoPopup(
        1035, true, [&] { trace += "yes"; }, [&] { trace += "no"; });
    // Back does nothing on this popup, so only OK adds to trace. The popup taken next must bring
    // along neither its buttons nor its callbacks, or closing it would add to trace again.
    Back();
    TapText("OK");

    UIPopUp* own = Pools().Pop<UIPopUp>();
    own->MainStringText("own");
    own->ButtonStringSetting("Close", UIPopUp::kCancelStyle, {});
    own->Show();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"own", "Close"}));
    Back();
    EXPECT_EQ(trace, "yes");
    EXPECT_FALSE(Layers().IsActivePopup());
}

TEST_F(LayerStack, APopupsButtonMayClearThePoolsAndOpenTheNextPopup) {
    PopupManager::Instance().ShowPopup("restart", true, [&] {
        Pools().Clear();
        Pools().Create<UIPopUp>("Templates/Popup/UIPopup", 1);
        PopupManager::Instance().ShowExitYesNoPopup(0, [&] { trace += Layers().IsActivePopup() ? "early" : "exit"; });
    });
    TapText("OK");
    EXPECT_FALSE(ShowsText("restart"));
    TapText("OK");
    EXPECT_EQ(trace, "exit");
}

TEST_F(LayerStack, APopupHidesWhatLiesUnderItsFrameFromItsFirstFrame) {
    Sprite& under = *Build(R"(<Sprite solid="true" color="#ff0000" stretch="0"/>)")->Get<Sprite>();
    PopupManager::Instance().ShowPopup("covering", false, {});
    Frame();
    // The inside of its frame, which the frame covers however far it has sprung open.
    const auto frame = [this] {
        const Image picture = Picture();
        std::vector<Pixel> inside;
        for (int y = 640 - 170; y < 640 + 170; ++y) {
            for (int x = 360 - 260; x < 360 + 260; ++x)
                inside.push_back(picture.At(x, y));
        }
        return inside;
    };
    const std::vector<Pixel> overRed = frame();
    under.SetColor({0, 0, 1});
    EXPECT_TRUE(overRed == frame());
}

TEST_F(LayerStack, TheTickCountsTimeAwayAndDoesNotDriftOverADay) {
    Away(86'400);
    Wait(100);
    // Near 86,400 a float moves in steps of 1/128 second, so a tick summed up in float frame by
    // frame could miss the 0.01 allowed here.
    EXPECT_NEAR(Layers().GetTick(), 86'500, 0.01);
    EXPECT_NEAR(Layers().GetPlayTime(), 100, 0.01);
}

TEST_F(LayerStack, PoolsHandOutTheOldestResetAndWithoutItsCallbacks) {
    AddResource("Templates/Cell.xml", "<Node component='Sheet'/>");
    Pools().Create<Sheet>("Templates/Cell", 1);
    Sheet *first = Pools().Pop<Sheet>(), *second = Pools().Pop<Sheet>();
    second->GetNode().SetScale(2);
    const Action reply = second->Tied([&] { trace = "stale"; });
    // The second goes back first and is therefore handed out first, with its scale reset and the
    // callback tied to its former use dead. Clear then destroys the one waiting in the pool but
    // not the one in use.
    Pools().Push<Sheet>(second, first);

    EXPECT_EQ(Pools().Pop<Sheet>(), second);
    EXPECT_EQ(second->GetNode().Scale(), Vec3(1));
    reply();
    EXPECT_EQ(trace, "");

    const Ref<Sheet> waiting = first, inUse = second;
    Pools().Clear();
    Frame();
    EXPECT_FALSE(waiting);
    EXPECT_TRUE(inUse);
}

TEST(ScreenFit, StretchesAndMovesByTheDevicesShape) {
    struct Case {
        Vec2 device, ratio;
        float top;
    };
    // On 1080 x 2400 the height ratio 1.21875 makes 1560 of 1280, and half of the extra 280 moves
    // the node from 600 to 740. On 1536 x 2048 the full height gives a width of 960, which is 4/3
    // of 720.
    for (const auto& [device, ratio, top] : {Case{{1080, 1920}, {1, 1}, 600}, Case{{1080, 2400}, {1, 1.21875f}, 740},
                                             Case{{1536, 2048}, {4.f / 3, 1}, 600}}) {
        enum class Tag { None };
        Harness harness({.screenSize = device});
        GameManager::Instance().Initialization(Tag::None, 720, 1280, ScreenOrientation::Portrait);
        const Node* node = harness.Build(R"(<Node pos="0 600"><Add component="FixedPosition" m_Type="Top"/>
                                                              <Add component="FixedRatio"/></Node>)");
        EXPECT_FLOAT_EQ(node->Position().y, top);
        EXPECT_FLOAT_EQ(node->Scale().x, ratio.x);
        EXPECT_FLOAT_EQ(node->Scale().y, ratio.y);
        EXPECT_TRUE(node->Components().empty());
    }
}

} // namespace
