/*
 * Checks how story records become typed text, pictures, overlays, videos, prompts and buttons. The
 * fixture tests feed records to the shared player, move it on with taps and waits, then read the
 * node tree, the drawn pixels or the log. The tokenizer and the face composer are also called
 * directly, without a player. Order matters in the played tests: a tap that meets a running stage
 * may be spent on that stage, so a test settles or waits first when it wants the next record.
 */
#include "base/files.h"
#include "platform/scene/register.h"
#include "story_engine/effects/face_composer.h"
#include "story_engine/effects/typing_tokens.h"
#include "story_engine/layers/reserved_layers.h"
#include "story_test.h"

using testing::ElementsAre;

// Keeps the index of each selection in order of arrival, so a test sees which answer came and also
// that no second one followed it.
class TestPrompt final : public UIBaseInference {
public:
    std::vector<int> answers;

private:
    void OnSelected(int index) override { answers.push_back(index); }

    BOOST_DESCRIBE_CLASS(TestPrompt, (UIBaseInference), (), (), ())
};
REGISTER_COMPONENT(TestPrompt);

namespace {

using LayersTest = StoryTest;

// The alpha of 255 matters, because the face composer copies only fully opaque pixels.
constexpr Pixel kRed{255, 0, 0, 255};

// A colour tag ends the default colour with [-] before it opens its own, and the default returns
// after the closing [-]. That is why "a[ff0000]b[-]c" gains both a [-] and a second [000000]. An
// unknown tag such as [x], or a bracket that is never closed, falls apart into ordinary
// characters.
TEST(Typing, TagsAreWholeTokensAndTheDefaultColourFillsTheGaps) {
    const std::pair<const char*, const char*> cases[] = {
        {"Hi", "[000000]|H|i"},
        {"안😀", "[000000]|안|😀"},
        {"[b]a[/b]c", "[000000]|[b]|a|[/b]|c"},
        {"[ff0000]a[-]b", "[ff0000]|a|[-]|[000000]|b"},
        {"a[ff0000]b[-]c", "[000000]|a|[-]|[ff0000]|b|[-]|[000000]|c"},
        {"[x][", "[000000]|[|x|]|["},
    };
    for (const auto& [line, expected] : cases) {
        std::string joined;
        for (const std::string& token : SplitIntoTokens(line, "[000000]"))
            joined += (joined.empty() ? "" : "|") + token;
        EXPECT_EQ(joined, expected);
    }
}

TEST_F(LayersTest, ALineIsTypedOverItsWholeText) {
    Play(R"({"INDEX":1,"SCRIPT":{"ENGLISH":"가[b]나[/b]c","TYPE":1,"SPEED":50}})");
    const Label& label = *Part<TestDialogue>("m_LabelOfTalkBoxScript").Get<Label>();
    std::vector<std::string> seen;
    // Each pass sees one more token. The line has six, namely the colour tag, 가, [b], 나, [/b] and
    // c, so a pass that only adds a tag repeats the text before it. The label holds the whole line
    // from the start, and only the shown part grows.
    for (; m_Player.GetIsScriptDirection(); Frame()) {
        EXPECT_EQ(label.Text(), "[000000]가[b]나[/b]c");
        seen.push_back(Line());
    }
    EXPECT_THAT(seen, ElementsAre("", "가", "가", "가나", "가나", "가나c"));
    EXPECT_EQ(Part<TestDialogue>("m_RootOfTalkBox").Position().y, -400);
    EXPECT_FALSE(Part<TestDialogue>("m_RootOfName").IsActive());
}

TEST_F(LayersTest, AnAutoLineTypesAtItsOwnPaceAndMayPauseAfterwards) {
    Layer<TestDialogue>().m_IsEndTypingDelay = true;
    Play(Format(R"({"INDEX":1,"SCRIPT":{"ENGLISH":"{0}","AUTO":true,"TYPE":2}})", std::string(39, 'a')));
    // This tap must not complete the line, since an AUTO line keeps its own pace and is still
    // typing 0.9 seconds later. The pause set above then keeps the direction running for a short
    // time after the typing has ended.
    Tap();
    Wait(0.9f);
    EXPECT_TRUE(m_Player.GetIsScriptDirection());
    Wait(0.15f);
    EXPECT_FALSE(m_Player.GetIsScriptDirection());
    EXPECT_TRUE(m_Player.IsEnableDirection());
    EXPECT_THAT(Texts(), ElementsAre(std::string(39, 'a')));
    EXPECT_FALSE(Part<TestDialogue>("m_RootOfTalkBox").IsActive());
    Wait(0.25f);
    EXPECT_FALSE(m_Player.IsEnableDirection());
}

TEST(Faces, OnlyOpaquePixelsInsideTheBodyAreCopied) {
    Image face(4, 4, kRed);
    // One step below opaque is enough to leave a hole in the copied face.
    face.At(2, 0).a = 254;
    const auto draw = [&](int fx, int fy) {
        const Image result = CombineTextures(Image(10, 10), face, fx, fy);
        std::string rows;
        for (std::size_t at = 0; at < 60; ++at)
            rows += std::string(at % 10 == 0 ? "|" : "") + (result.Pixels()[at] == Pixel{} ? "." : "#");
        return rows;
    };
    // A larger `fy` moves the face towards row 0. With -3 its four rows land on rows 1 to 4, and
    // with 0 they move up by three, so only two of them remain, on rows 0 and 1. Parts beyond an
    // edge are cut off and do not wrap round to the other side.
    EXPECT_EQ(draw(0, -3), "|..........|....#.#...|....###...|....###...|....###...|..........");
    EXPECT_EQ(draw(5, 0), "|.........#|.........#|..........|..........|..........|..........");
    EXPECT_EQ(draw(-6, 1), "|#.........|..........|..........|..........|..........|..........");
    EXPECT_EQ(CombineTextures(Image(10, 10), face, 500, -500).Pixels(), Image(10, 10).Pixels());
}

TEST_F(LayersTest, AFaceIsComposedOnceAndOldPicturesAreLetGo) {
    std::string records = R"({"INDEX":1,"BG":{"IMAGE_NAME":"a"},"CHARACTER":{"CODE":1,"FACE":2,"POSITION":1}})";
    for (int index = 2; index <= 8; ++index) {
        AddPicture(Format("Character/Char_1/face_{0}", index), 4, 4, kRed);
        records += Format(R"(,{"INDEX":{0},"BG":{"IMAGE_NAME":"b"},"CHARACTER":{"CODE":1,"FACE":{0}}})", index);
    }
    Play(records);
    const auto body = [] { return PictureOf<UIBaseCharacter>("m_TextureOfBody").GetTexture(); };
    // Weak pointers watch the textures without keeping them alive, so `expired` tells whether the
    // layers have let go.
    const std::weak_ptr<Texture> firstFace = body(), firstBackground = PictureOf<UIBaseBackground>().GetTexture();
    // The character template places character 1 at x -160, and 360 - 160 gives column 200 of the
    // screen.
    EXPECT_EQ(Picture().At(200, 642), kRed);

    Tap();
    // Record 2 asks for face 2 again and must get the same texture object, not an equal copy.
    EXPECT_EQ(body(), firstFace.lock());
    EXPECT_TRUE(firstBackground.expired());
    while (m_Player.MoveToNext(false))
        Frame();
    // Six other faces have been shown since, which is enough to push the first one out.
    EXPECT_TRUE(firstFace.expired());

    const std::weak_ptr<Texture> lastFace = body();
    m_Player.Hide();
    EXPECT_TRUE(lastFace.expired());
}

TEST_F(LayersTest, MissingArtIsLoggedAndTheStoryGoesOn) {
    Play(R"({"INDEX":1,"BG":{"IMAGE_NAME":"lost","EFFECT":2},"CHARACTER":{"CODE":9,"EFFECT":2},
             "ILLUST":{"IMAGE_NAME":"lost","EFFECT":13},"SCREEN_EFFECT":{"IMAGE_NAME":"lost","EFFECT":5}},
            {"INDEX":2,"ILLUST":{"TYPE":2,"IMAGE_NAME":"lost"},"SCRIPT":{"ENGLISH":"On"}},
            {"INDEX":3,"ILLUST":{"TYPE":2,"IMAGE_NAME":"broken"},"SCRIPT":{"ENGLISH":"And on"}})");
    Settle();
    // One message each for the background, the character, the illustration and the overlay.
    // `Settle` returning shows that effects on absent pictures still come to an end.
    EXPECT_EQ(TakeLogged("is missing"), 4);
    Tap();
    EXPECT_TRUE(m_Player.GetIsScriptDirection());
    EXPECT_EQ(TakeLogged("The video Textures/Illust/lost cannot be played"), 1);

    AddResource("Textures/Illust/broken.mp4", std::string(4096, 'x'));
    Settle();
    Tap();
    EXPECT_TRUE(WaitUntil([] { return Line() == "And on"; }, 2));
    EXPECT_EQ(TakeLogged("broken.mp4 holds no video"), 1);
    EXPECT_EQ(TakeLogged("The video Textures/Illust/broken cannot be played"), 1);
}

TEST_F(LayersTest, ParticlesFollowThePicture) {
    Play(R"({"INDEX":1,"BG":{"IMAGE_NAME":"moor_storm"}}, {"INDEX":2,"BG":{"IMAGE_NAME":"moor_storm"}},
            {"INDEX":3,"BG":{"IMAGE_NAME":"a"}}, {"INDEX":4,"BG":{"IMAGE_NAME":"moor_storm"}})");
    const Ref<Node> rain = Layer<UIBaseBackground>().GetNode().Find("moor_storm");
    ASSERT_TRUE(rain);
    for (const bool rains : {true, true, false, true}) {
        EXPECT_EQ(rain->IsActiveInHierarchy(), rains);
        // The bool compares as 1 or 0, so a repeated picture must not add a second particle node.
        // `rain` was found during record 1 and is active again in record 4, so the same node is
        // reused.
        EXPECT_EQ(Part<UIBaseBackground>("m_Texture").Children().size(), rains);
        Tap();
    }
}

TEST_F(LayersTest, ACrossFadeStartsFromWhatIsSeen) {
    Play(R"({"INDEX":1,"BG":{"IMAGE_NAME":"a"}}, {"INDEX":2,"BG":{"IMAGE_NAME":"b","EFFECT":2}},
            {"INDEX":3,"BG":{"IMAGE_NAME":"b","EFFECT":1}}, {"INDEX":4,"BG":{"IMAGE_NAME":"a","EFFECT":2}})");
    // Both backgrounds are plain white, so brightness at the centre shows only how much of a
    // picture is visible. Going from "a" to "b" therefore must not dip, while the last fade starts
    // dark because record 3 left nothing to be seen.
    const auto light = [&] { return Picture().At(360, 640).r; };
    Tap();
    EXPECT_GT(light(), 250);
    Settle();
    Tap();
    Settle();
    Tap();
    EXPECT_LT(light(), 20);
}

TEST_F(LayersTest, ListedBackgroundsAreFittedToTheTallestScreen) {
    Node* node = Build(R"(<Panel component="UIBaseBackground" m_ListOfStretchTexture="a" m_ListOfInferenceTexture="b">
        <Texture field="m_DummyTexture"/><Texture field="m_Texture"/></Panel>)");
    // The pictures are 80 by 40. A stretched one takes 720 by 1560 whatever its shape, the other
    // list keeps the ratio, so 1560 * 80 / 40 gives a width of 3120, and an unlisted one keeps its
    // own size.
    for (const auto& [name, size] : {std::pair("a", Vec2(720, 1560)), {"b", {3120, 1560}}, {"moor_storm", {80, 40}}}) {
        node->Get<UIBaseBackground>()->UpdateUI({name}, {});
        EXPECT_EQ(node->Find("m_Texture")->Get<Widget>()->Size(), size);
    }
}

TEST_F(LayersTest, IllustrationsPileUpAndKeepTheirStateUntilARecordHasNone) {
    Play(R"({"INDEX":1,"ILLUST":{"IMAGE_NAME":"a","EFFECT":8}}, {"INDEX":2,"ILLUST":{"IMAGE_NAME":"a"}},
            {"INDEX":3,"ILLUST":{"IMAGE_NAME":"b"}}, {"INDEX":4}, {"INDEX":5,"ILLUST":{"IMAGE_NAME":"a"}})");
    const auto& slots = Layer<UIBaseIllust>().GetNode().Children();
    using Scales = std::vector<float>;
    // Record 2 names "a" without an effect and keeps its scale of 2, and "b" joins it at 1. Record
    // 4 has no illustration and clears the pile, so "a" comes back in record 5 at 1.
    for (const Scales& expected : {Scales{2}, Scales{2}, Scales{2, 1}, Scales{}, Scales{1}}) {
        Settle();
        Scales scales;
        for (const auto& slot : slots)
            scales.push_back(slot->Find("m_Texture")->Scale().x);
        EXPECT_EQ(scales, expected);
        Tap();
    }
    m_Player.Hide();
    EXPECT_TRUE(slots.empty());
}

TEST_F(LayersTest, AVideoPlaysToItsEndUnlessTheStoryMovesOn) {
    const TempFolder folder;
    const std::string file = (folder / "film.mp4").string();
    ASSERT_EQ(std::system(Format("ffmpeg -nostdin -v error -f lavfi -i color=s=64x64:r=10:d=1 '{0}'", file).c_str()),
              0);
    AddResource("Textures/Illust/film.mp4", *ReadFile(file));
    Play(R"({"INDEX":1,"ILLUST":{"TYPE":2,"IMAGE_NAME":"film"},"SCRIPT":{"ENGLISH":"After"}},
            {"INDEX":2,"ILLUST":{"TYPE":2,"IMAGE_NAME":"film"},"SCRIPT":{"ENGLISH":"Never"}},
            {"INDEX":3,"ILLUST":{"IMAGE_NAME":"a"},"SCRIPT":{"ENGLISH":"Skipped to"}})");
    // The film lasts one second and this tap must not cut it short, so the line is still hidden
    // 0.8 seconds later.
    Tap();
    Wait(0.8f);
    EXPECT_FALSE(Layer<TestDialogue>().GetNode().IsActive());
    Wait(0.5f);
    EXPECT_EQ(Line(), "After");
    EXPECT_FALSE(Layer<UIBaseIllust>().GetNode().IsActive());

    Tap();
    // Skipping leaves the second film unfinished. The wait after it is shorter than the film, so
    // the last line cannot have waited for its end.
    m_Player.Skip();
    Wait(0.5f);
    EXPECT_EQ(Line(), "Skipped to");
    EXPECT_EQ(Shown<UIBaseIllust>(), "a");
}

TEST_F(LayersTest, TheFirstOverlayStaysAndATemplateStandsInForAPicture) {
    Play(R"({"INDEX":1,"SCREEN_EFFECT":{"IMAGE_NAME":"a"}}, {"INDEX":2,"SCREEN_EFFECT":{"IMAGE_NAME":"b"}}, {"INDEX":3},
            {"INDEX":4,"SCREEN_EFFECT":{"IMAGE_NAME":"letters"}}, {"INDEX":5,"SCREEN_EFFECT":{"IMAGE_NAME":"letters"}},
            {"INDEX":6,"SCREEN_EFFECT":{"IMAGE_NAME":"b"}})");
    const Node& holder = Part<UIBaseScreenEffect>("m_templateTransform");
    // Overlay "b" does not replace "a" in record 2, and only a record without an overlay clears
    // it. A picture does take over directly from the template in record 6.
    for (const auto& [picture, hasTemplate] :
         {std::pair("a", false), {"a", false}, {"", false}, {"", true}, {"", true}, {"b", false}}) {
        EXPECT_EQ(Shown<UIBaseScreenEffect>(), picture);
        EXPECT_EQ(holder.IsActiveInHierarchy(), hasTemplate);
        Tap();
    }
    EXPECT_EQ(holder.Children().size(), 1);
}

TEST_F(LayersTest, ChoiceButtonsStepDownAndGoBackToTheirPool) {
    TestChoices& choices = Layer<TestChoices>();
    choices.UpdateUI(std::vector<VNSelectData>(4), 0);
    ASSERT_EQ(choices.m_List.size(), 4);
    EXPECT_EQ(choices.m_List[2]->GetNode().Position(), Vec3(170, -260, 0));
    choices.Hide();
    EXPECT_TRUE(choices.GetNode().Children().empty());
}

TEST_F(LayersTest, PromptAndRewardFollowAChatLineAndHoldTheStory) {
    AddResource("Chat.xml", R"(<Panel component="UIBaseChatting"/>)");
    AddResource("Prompt.xml", R"(<Panel component="TestPrompt"/>)");
    AddResource("Reward.xml", R"(<Panel component="UIBaseReward"/>)");
    m_Player.OnChattingEvent<UIBaseChatting>("Chat");
    m_Player.OnInferenceEvent<TestPrompt>("Prompt", {{1, 7, 0, 0, 100, 100}, {2, 8, 0, 0, 720, 1280}});
    m_Player.OnRewardEvent<UIBaseReward>("Reward");
    m_Player.SetEpisodeData({{.INDEX = 1, .INFERENCE = {1}, .REWARD = {0, 5, 1}}, {.INDEX = 2}});
    m_Player.Play(VNScriptPlayer::kSCRIPT_TYPE::Chatting);
    EXPECT_FALSE(Layers().IsActive<TestPrompt>());

    Tap();
    // On a screen of 720 by 1280 with its origin at the centre, this point is 99 from the left and
    // 99 from the top, just inside the 100 by 100 area. The next tap is 101 from the left and
    // misses it. Area 2 covers the whole screen but gives no 8, because the record names only
    // prompt 1.
    TapAt({-261, 541});
    TapAt({-259, 590});
    EXPECT_THAT(Layer<TestPrompt>().answers, ElementsAre(7));
    Layer<TestPrompt>().Hide();
    Tap();
    // The prompt is gone, but the reward still holds the story at record 1.
    EXPECT_EQ(m_Player.GetCurrentIndex(), 1);
    Layer<UIBaseReward>().FinishDirection();
    Tap();
    EXPECT_EQ(m_Player.GetCurrentIndex(), 2);
}

} // namespace
