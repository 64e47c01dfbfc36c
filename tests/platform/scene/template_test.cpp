/*
 * Builds node trees from XML and checks that attributes end up in the described fields and
 * handlers of a component. Sheet holds the fields to bind, and BOOST_DESCRIBE lists them by name
 * for this. Further tests feed in faulty documents, which must log the line of the fault and leave
 * no nodes behind, and check how long loaded assets are kept.
 */
#include "platform/scene/collider.h"
#include "platform/scene/register.h"
#include "platform/scene/template.h"
#include "support/host/host_test.h"

namespace {

struct Spot {
    int CODE = 0;
    Vec2 POS;
    Ref<Node> NODE;
};
BOOST_DESCRIBE_STRUCT(Spot, (), (CODE, POS, NODE))

class Sheet : public Component {
public:
    void OnTouch() { ++touches; }

    Ref<BoxCollider> m_Box;
    OptionalRef<Node> m_Spare;
    std::vector<Ref<Node>> m_Rows;
    std::vector<Spot> m_Spots;
    Color m_Tint;
    Action m_Callback;
    std::shared_ptr<Template> m_Cell;
    int touches = 0;
    bool wasBoundAtCreation = false;

private:
    // Keeps whether m_Box was already bound when OnCreate ran, since a test that looks later could
    // not tell.
    void OnCreate() override { wasBoundAtCreation = m_Box; }

    BOOST_DESCRIBE_CLASS(Sheet, (Component), (OnTouch, m_Box, m_Spare, m_Rows, m_Spots, m_Tint, m_Callback, m_Cell), (),
                         ())
};
REGISTER_COMPONENT(Sheet);

using Templates = HostTest;

TEST_F(Templates, BindFieldsAndHandlersThroughIncludes) {
    AddResource("Templates/Row.xml", R"(<Node pos="1 2"><Param name="area" default="5 5"/><Param name="extra"/>
        <Collider size="$area" field="m_Box"/><Node if="extra"/></Node>)");
    // m_Spots names Second before that node appears in the document, so a reference may point
    // forward.
    Node* root = Build(R"(<Node component="Sheet" m_Tint="#ff000080" m_Cell="Templates/Row">
        <m_Spots CODE="3" POS="4 -5" NODE="Second"/>
        <Include template="Row" area="30 40" pos="7 8" field="m_Rows"><Node name="Given"/></Include>
        <Node name="Second" field="m_Rows" component="Sheet Collider" m_Box="Second" m_Callback="OnTouch"/>
    </Node>)");
    ASSERT_TRUE(root);

    const Sheet& sheet = *root->Get<Sheet>();
    EXPECT_TRUE(sheet.wasBoundAtCreation);
    EXPECT_EQ(sheet.m_Box->Size(), Vec2(30, 40));
    // The position given to the include replaces the template's own 1 2; adding them would give 8
    // 10.
    EXPECT_EQ(sheet.m_Box->GetNode().WorldPosition(), Vec2(7, 8));
    // These are the collider and Given; the node that depends on extra is left out, as extra got
    // no value.
    EXPECT_EQ(sheet.m_Rows.at(0)->Children().size(), 2u);
    EXPECT_EQ(sheet.m_Tint, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(sheet.m_Cell->Name(), "Row");
    EXPECT_EQ(sheet.m_Spots.at(0).POS, Vec2(4, -5));

    // The callback set on Second calls OnTouch on the enclosing sheet, not on Second's own, so
    // this call and the Send below bring the same counter to 2.
    sheet.m_Spots.at(0).NODE->Get<Sheet>()->m_Callback();
    EXPECT_TRUE(root->Send("OnTouch"));
    EXPECT_EQ(sheet.touches, 2);
}

TEST_F(Templates, AFaultNamesItsLineAndBuildsNothing) {
    const std::pair<const char*, const char*> faults[] = {
        {"<Nod/>", ":2: unknown element Nod"},
        {"<Node size='1 1'/>", ":2: unknown attribute size"},
        {"<Node pos='up'/>", ":2: \"up\" will not do for pos"},
        {"<Node component='Sheets'/>", ":2: unknown component Sheets"},
        {"<Node field='m_Nothing'/>", ":2: no enclosing component has a free field m_Nothing"},
        {"<Node component='Sheet'/>", ":2: the field m_Box is not bound"},
        {"<Collider component='Sheet' field='m_Box' m_Callback='OnNothing'/>", ":2: \"OnNothing\" will not do"},
        {"<Include template='Absent'/>", ":2: cannot include Templates/Absent.xml"},
        {"<Node></Nod>", ":2: Start-end tags mismatch"},
    };
    for (const auto& [line, message] : faults) {
        EXPECT_FALSE(Build(std::string("<Node>\n") + line + "</Node>")) << line;
        EXPECT_EQ(TakeLogged(message), 1) << line;
    }
    EXPECT_TRUE(Scene::Current().Root().Children().empty());
}

TEST_F(Templates, AssetsAreSharedUntilNothingHoldsThem) {
    AddResource("held.json", "1");
    AddResource("dropped.json", "2");
    const auto held = Resources::Current().Load<TextAsset>("held");
    // No shared pointer is kept here, so the asset stays loaded without a user until an unload is
    // asked for and a frame has run.
    const std::weak_ptr dropped = Resources::Current().Load<TextAsset>("dropped");
    EXPECT_FALSE(dropped.expired());

    AssetSource::RequestUnloadUnused();
    Frame();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(Resources::Current().Load<TextAsset>("held.json"), held);
}

} // namespace
