/*
 * Sets up the stage on which the story tests play: it writes small templates and pictures as
 * resources, registers a layer for each kind of content with the shared player, and turns short
 * record texts into episodes. The test classes stay close to their bases and mainly note what they
 * are asked to do. Choices can also answer themselves, which sends control back into the player
 * while it is still showing them.
 */
#include "story_test.h"

#include "platform/scene/register.h"

class TestOption final : public UIBaseSelectSlot {
public:
    void UpdateUI(const VNSelectData& data) override {
        m_Data = data;
        // BUTTON_INDEX is the index of the record that holds the option's text.
        m_LabelOfText->SetText(TestPlayer::Instance().GetText(data.BUTTON_INDEX));
        Show();
    }

    BOOST_DESCRIBE_CLASS(TestOption, (UIBaseSelectSlot), (), (), ())
};

REGISTER_COMPONENT(TestOption);
REGISTER_COMPONENT(TestChoices);
REGISTER_COMPONENT(TestDialogue);

void TestPlayer::PlayBGM(const VNSoundData& data) {
    if (!data.BGM.empty())
        music = data.BGM;
}

void TestPlayer::PlayEffect(const VNSoundData& data) {
    if (!data.SFX.empty())
        sounds.push_back(data.SFX);
}

bool TestPlayer::CheckFollowingData(VNStoryData& srcData, VNStoryData& dstData, bool isSkip) {
    // Noted before the base class decides, so a refused record is listed as well.
    folded.push_back(srcData.INDEX);
    return VNScriptPlayer::CheckFollowingData(srcData, dstData, isSkip);
}

void TestChoices::UpdateUI(const std::vector<VNSelectData>& list, float timeLimit) {
    // The base has to fill `m_List` first, because `Take` reads its slot from there.
    UIBaseSelect::UpdateUI(list, timeLimit);
    SetEnableDirection(false);
    if (takesAtOnce)
        Take(0);
}

void TestChoices::Take(std::size_t place) {
    // Read before `Hide`, which gives the slots back to their pool.
    const int button = m_List.at(place)->GetData().BUTTON_INDEX;
    Hide();
    TestPlayer& player = TestPlayer::Instance();
    // Jumps past the option's own record, so button 2 leads to record 3. This comes last because
    // the player may run on into another choice, and so into `UpdateUI`, before it returns.
    player.MoveToSelect(player.GetCurrentIndex(), button + 1);
}

StoryTest::StoryTest() {
    AddResource("Templates/Option.xml", R"(<Node component="TestOption">
        <Label field="m_LabelOfText m_LabelOfPay"/><Sprite field="m_RootOfPay m_SpriteOfPayIcon"/></Node>)");
    AddResource("Templates/Choices.xml", R"(<Panel component="TestChoices" m_SelectTemplate="Templates/Option"/>)");
    // A `field` with two names binds one node to both, so the name's root and its label are the
    // same node here. The tests rely on the position 0 -400 for TYPE 1.
    AddResource("Templates/Dialogue.xml", R"(<Panel depth="54" component="TestDialogue">
        <m_ListOfPosition TYPE="1" POS="0 -400"/>
        <Node field="m_RootOfTalkBox">
            <Label field="m_RootOfName m_LabelOfName"/><Label field="m_LabelOfTalkBoxScript" size="600 200"/>
        </Node>
        <Label field="m_LabelOfNoneTalkBoxScript" size="600 200"/></Panel>)");
    AddResource("Templates/Character.xml", R"(<Node component="UIBaseCharacterSlot">
        <m_ListOfPosition CODE="1" POS="-160 0"/><m_ListOfFacePosition CODE="1" POS="0 -3"/>
        <Texture field="m_TextureOfBody">
            <Widget field="m_WidgetOfFace"/><Texture field="m_TextureOfEyes"/><Texture field="m_TextureOfMouth"/>
        </Texture></Node>)");
    AddResource("Templates/Characters.xml", R"(<Panel depth="44" component="UIBaseCharacter" field="m_PanelOfCharacter"
        m_CharacterSlotTemplate="Templates/Character"/>)");
    AddResource("Templates/Story/UIIllustSlot.xml", R"(<Panel component="UIBaseIllustSlot" field="m_Panel"
        m_IsUseVideo="true"><Texture field="m_Texture"/>
        <Video field="m_RootOfVideo m_VideoPlayer" active="false" play="true"/></Panel>)");
    // The two-to-one shape lets a test tell a stretched picture from one that keeps its ratio.
    for (const char* picture :
         {"BG/a", "BG/b", "BG/moor_storm", "Illust/a", "Illust/b", "ScreenEffect/a", "ScreenEffect/b"})
        AddPicture(picture, 80, 40);
    AddPicture("Character/Char_1/body_0", 10, 10);

    m_Player.Notify(VNScriptPlayer::kNOTIFY::UseResourcesFolder);
    m_Player.OnSelectEvent<TestChoices>("Templates/Choices", {});
    m_Player.OnBackgroundEvent<UIBaseBackground>("Templates/Story/UIBackground");
    m_Player.OnScreenEffectEvent<UIBaseScreenEffect>("Templates/Story/UIScreenEffect");
    m_Player.OnScriptEvent<TestDialogue>("Templates/Dialogue");
    m_Player.OnCharacterEvent<UIBaseCharacter>("Templates/Characters");
    m_Player.OnIllustEvent<UIBaseIllust>("Templates/Story/UIIllust");
    Frame();
}

void StoryTest::AddPicture(const std::string& path, int width, int height, Pixel color) {
    AddResource("Textures/" + path + ".png", Image(width, height, color).EncodePng());
}

void StoryTest::Play(std::string_view records) {
    m_Player.SetEpisodeData(ReadEpisodeScript(Format("[{0}]", records), "of the test"));
    m_Player.Play(VNScriptPlayer::kSCRIPT_TYPE::Script);
}

void StoryTest::Settle() {
    // A failed ASSERT only leaves this function, so the calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(WaitUntil([&] { return !m_Player.IsEnableDirection(); }));
}

std::string StoryTest::Line() {
    const Node& label = Part<TestDialogue>("m_LabelOfTalkBoxScript");
    // The label may be active inside a hidden talk box, so its parents count too.
    return label.IsActiveInHierarchy() ? label.Get<Label>()->ShownText() : "";
}
