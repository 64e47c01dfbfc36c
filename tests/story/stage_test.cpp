/*
 * Plays the whole game through the story fixture and checks what then stands on the stage and in
 * the reward layers. The stage tests mostly read on to a numbered record and then count active
 * nodes by name or look at the slot shown, while the popup and gauge tests push a layer themselves
 * and feed it data. `Stage` and `Rewards` are two names for one fixture class, so they group the
 * tests and set up nothing different.
 */
#include "framework/pools/pool_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/ui/sprite.h"
#include "story/art/sprite_manager.h"
#include "story/rewards/ui_favor_effect.h"
#include "story/rewards/ui_item_popup.h"
#include "story/skeleton/ui_skeleton_character.h"
#include "story/skeleton/ui_skeleton_character_slot.h"
#include "story/stage/ui_character_slot.h"
#include "story/stage/ui_debug.h"
#include "story/stage/ui_illust_slot.h"
#include "story_engine/layers/ui_base_illust.h"
#include "story_play_test.h"

using namespace Quillmoor;

namespace {

using Stage = StoryPlayTest;
using Rewards = StoryPlayTest;

// Looks for the layer first and then for the name inside it. Neither result is tested for null, so
// the layer must already be in the scene.
Node& Named(std::string_view layer, std::string_view name) {
    return *Scene::Current().Root().Find(layer)->Find(name);
}

TEST_F(Stage, APictureCharacterTalksBlinksAndMakesTheBoxGiveWay) {
    constexpr int kPellSpeaks = 10, kPlayerBesideCat = 20, kRowanArrives = 22;
    ASSERT_TRUE(BeginSecondRound() && ReadToRecord(kPellSpeaks));
    EXPECT_TRUE(WaitUntil([] { return CountShown("Open") == 1; }, 1));
    EXPECT_TRUE(WaitUntil([] { return CountShown("Shut") == 1; }, 4));
    ASSERT_TRUE(WaitUntil([] { return !Story().GetIsScriptDirection(); }));
    Frame();
    // This wait has to run out: with the script's direction over, no node named Open or Ajar may
    // turn active in all that time.
    EXPECT_FALSE(WaitUntil([] { return CountShown("Open") + CountShown("Ajar") > 0; }, 1));

    const Node& box = Named("UIScript", "m_RootOfTalkBox");
    ASSERT_TRUE(ReadToRecord(kPlayerBesideCat));
    EXPECT_GT(box.WorldPosition().y, 0);
    ASSERT_TRUE(ReadToRecord(kRowanArrives) && WaitUntil([] { return Story().GetIsScriptDirection(); }));
    // The box that stood above the middle at record 20 must now lie below it. The sign is enough,
    // so the test fixes no exact place.
    EXPECT_LT(box.WorldPosition().y, 0);
    EXPECT_EQ(CountShown("m_RootOfEmotion"), 1);

    ASSERT_TRUE(ReadUntil([] { return !Story().IsPlay(); }));
    EXPECT_TRUE(Data().IsClearStory(kPrologue));
    EXPECT_EQ(Shown<UICharacterSlot>(), nullptr);
}

TEST_F(Stage, AnEpisodePlaysWithSkeletons) {
    // From here the character template is the skeleton one, so the same prologue builds skeleton
    // slots. It is put in before the round begins, ahead of the first character.
    AddResource("Templates/Story/UICharacter.xml", R"(<Include template="Skeleton/UISkeletonCharacter"/>)");
    ASSERT_TRUE(BeginSecondRound() && ReadToRecord(10));
    EXPECT_EQ(Shown<UISkeletonCharacterSlot>()->CharacterCode(), 8);
    EXPECT_EQ(Shown<SkeletonAnimation>()->AnimationName(0), "idle/0");

    // Finishing makes every slot forget its record, and must not lose it its character.
    Shown<UISkeletonCharacter>()->FinishDirection();
    ASSERT_TRUE(ReadToRecord(22));
    // Still one slot, now with character 2 instead of 8.
    EXPECT_EQ(CountShown("UISkeletonCharacterSlot"), 1);
    EXPECT_EQ(Shown<UISkeletonCharacterSlot>()->CharacterCode(), 2);
    EXPECT_EQ(Shown<SkeletonAnimation>()->AnimationName(0), "idle/4");

    ASSERT_TRUE(ReadUntil([] { return !Story().IsPlay(); }));
    EXPECT_TRUE(Data().IsClearStory(kPrologue));
}

TEST_F(Stage, ASkeletonWearsTheCostumeAndZooms) {
    ASSERT_TRUE(ReachLobby());
    Player().CLOTHES = {{3, 412}};
    auto* slot = PoolManager::Instance().Pop<UISkeletonCharacterSlot>();
    const auto* skeleton = slot->GetNode().GetInChildren<SkeletonAnimation>();
    const Node* pivot = slot->GetNode().Find("m_RootOfPivot");

    // Character 5 has no entry in `CLOTHES` and gets the skin body_0. Character 3 has one, and its
    // 412 becomes the skin below.
    slot->UpdateUI({.CODE = 5, .BODY = 7, .FACE = 55}, 0);
    EXPECT_EQ(skeleton->SkinName(), "body_0");
    EXPECT_EQ(skeleton->AnimationName(0), "");
    slot->UpdateUI({.CODE = 3, .BODY = 7, .EFFECT = VNCharacterData::kEFFECT::ZoomIn}, 0);
    // The refusal goes with an unchanged skin: 412 stays on although 405 was asked for.
    EXPECT_FALSE(slot->UpdateCostume("405"));
    EXPECT_EQ(skeleton->SkinName(), "412");

    Wait(0.5f);
    // Half a second is half of the way from 1 to 1.5: 1 + 0.5 / 2 = 1.25. Finishing then sets the
    // end value exactly.
    EXPECT_NEAR(pivot->Scale().x, 1.25f, 0.02f);
    slot->FinishDirection();
    EXPECT_EQ(pivot->Scale().x, 1.5f);
}

TEST_F(Stage, ATapOnAPictureNeitherPassesAChoiceNorCutsThePrologueShort) {
    const auto coverStage = [] {
        VNIllustData picture;
        picture.IMAGE_NAME = "ending_1";
        Layers().GetObject<UIBaseIllust>()->UpdateUI({picture}, nullptr);
    };
    ASSERT_TRUE(BeginSecondRound() && ReadUntil([&] { return IsChoosing(); }));
    const int choice = Story().GetCurrentIndex();
    coverStage();
    // The tap lands on the picture that covers the stage, so the index must stay at the choice.
    ASSERT_TRUE(Tap(Shown<UIIllustSlot>()->GetNode()));
    EXPECT_EQ(Story().GetCurrentIndex(), choice);

    constexpr int kEscapeMark = 18;
    ASSERT_TRUE(ReadToRecord(kEscapeMark));
    coverStage();
    // The first tap is spent on ending the direction and leaves the index at 18. Only the second
    // moves on to 19.
    TapStage();
    EXPECT_EQ(Story().GetCurrentIndex(), kEscapeMark);
    EXPECT_FALSE(Story().GetIsScriptDirection());
    TapStage();
    EXPECT_EQ(Story().GetCurrentIndex(), kEscapeMark + 1);
}

TEST_F(Stage, TheDebugLayerCountsTheRecords) {
    ASSERT_TRUE(BeginSecondRound());
    Story().OnDebug<UIDebug>(Constants::kTEMPLATE_UI_STORY_DEBUG);
    ASSERT_TRUE(ReadToRecord(2));
    EXPECT_TRUE(ShowsText("2 / 34"));
}

TEST_F(Rewards, TheItemPopupPassesOverGalleryPictures) {
    const auto open = [](std::deque<ItemQtyData> items) {
        Layers().Push<UIItemPopup>([&](UIItemPopup& popup) { popup.UpdateUI(RewardQueue(items)); },
                                   Constants::kTEMPLATE_UI_COMMON_ITEM_POPUP);
    };
    ASSERT_TRUE(ReachLobby());
    open({{800, 1}});
    EXPECT_FALSE(IsOpen("UIItemPopup"));

    // Pictures stand before, between and after the other items. The popup passes 800 and shows 30
    // of item 200, Back passes 801 and shows 2 of item 700, and Confirm finds nothing but 802
    // left, so the popup closes.
    open({{800, 1}, {200, 30}, {801, 1}, {700, 2}, {802, 1}});
    Wait(0.5f);
    EXPECT_TRUE(ShowsText("Gems ×30"));
    Back();
    EXPECT_TRUE(ShowsText("×2"));
    ASSERT_TRUE(Press("Confirm"));
    EXPECT_FALSE(IsOpen("UIItemPopup"));
}

TEST_F(Rewards, TheFavourGaugeFillsByTheGain) {
    ASSERT_TRUE(ReachLobby());
    Player().STORY.FAVOR = {{3, 40}};
    // The values fit 0.05 + 0.95 × the filled share: 0.43 is a share of 0.4, 0.525 of 0.5 and 0.24
    // of 0.2. Character 7 has no entry in `FAVOR` and so starts from the empty 0.05.
    for (const auto& [character, gain, from, to] : {std::tuple{3, 10, 0.43f, 0.525f}, {7, 1, 0.05f, 0.24f}}) {
        Layers().Push<UIFavorEffect>([&](UIFavorEffect& effect) { effect.UpdateUI(character, gain); },
                                     Constants::kTEMPLATE_UI_COMMON_FAVOR_EFFECT);
        const Sprite* gauge = Named("UIFavorEffect", "m_SpriteOfGauge").Get<Sprite>();
        EXPECT_NEAR(gauge->FillAmount(), from, 0.001f);
        Wait(1.45f);
        EXPECT_NEAR(gauge->FillAmount(), to, 0.01f);
        // The effect closes by itself about 1.5 s after it opens. It must be gone before the next
        // round looks a layer up by the same name.
        Wait(0.1f);
        EXPECT_FALSE(IsOpen("UIFavorEffect"));
    }
}

TEST_F(Rewards, ArtIsNamedAfterThePlayersProgress) {
    ASSERT_TRUE(ReachTitle() && ClearEpisodesThrough(104));
    const SpriteManager& art = SpriteManager::Instance();
    Sprite& sprite = *Build("<Sprite/>")->Get<Sprite>();
    art.UpdateCriticalResult(sprite, 103);
    EXPECT_EQ(sprite.SpriteName(), "flag_x");
    // Episode 110 lies past the 104 cleared above, and 103 does not.
    art.UpdateCriticalResult(sprite, 110);
    EXPECT_EQ(sprite.SpriteName(), "flag_what");

    art.UpdateDiaryNightIllust(sprite, 2, 4);
    EXPECT_EQ(sprite.SpriteName(), "NIGHT2_4_CLOSE");
    // Only the last cleared episode changes between the two calls, so it alone turns CLOSE into
    // OPEN.
    Player().STORY.CLEAR.back().INDEX = 117;
    art.UpdateDiaryNightIllust(sprite, 2, 4);
    EXPECT_EQ(sprite.SpriteName(), "NIGHT2_4_OPEN");

    sprite.SetSize({112, 80});
    // The width is halved from 112 to 56, and the height follows in proportion from 80 to 40.
    art.UpdateMaxHorizontalSize(sprite, 56);
    EXPECT_EQ(sprite.Size(), Vec2(56, 40));
}

} // namespace
