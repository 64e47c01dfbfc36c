/*
 * Buys and wears costumes through the closet's own buttons, then compares the item counts, the
 * stored costume and the skin on the drawn figure. The fixture brings each test to the closet with
 * the first character chosen, so a test begins with a press there. Money and skin are checked
 * apart, because buying and wearing are separate steps.
 */
#include "framework/layers/game_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "screens/closet/ui_closet.h"
#include "story/skeleton/ui_skeleton_character_slot.h"
#include "support/game/game_test.h"

using namespace Quillmoor;
using Constants::kITEM_CASH;

namespace {

class Closet : public GameTest {
protected:
    // Extra items have to come in here, since SetUp already plays as far as the closet with them.
    explicit Closet(const GameOptions& options = {}) : GameTest(options) {}
    void SetUp() override { ASSERT_TRUE(ReachLobby() && Press("NavCloset") && Press("Wearer", 0)); }

    static UISkeletonCharacterSlot& Figure() {
        return *GameManager::Instance().GetObject<UICloset>()->GetNode().GetInChildren<UISkeletonCharacterSlot>();
    }
    static std::string_view Skin() { return Figure().GetNode().GetInChildren<SkeletonAnimation>()->SkinName(); }
    bool PressText(std::string_view text) { return TapText(text) && Settle(); }
};

TEST_F(Closet, ACostumeIsBoughtThenWornAndTheDefaultCanBeWornAgain) {
    const int gems = Held(kITEM_CASH);
    EXPECT_FALSE(ShowsText("Postmaster's Dress"));
    ASSERT_TRUE(PressText("Moor Oilskins") && Reach("UIClosetPopup") && Press("Buy"));
    EXPECT_FALSE(IsOpen("UIClosetPopup"));
    EXPECT_EQ(Held(401), 1);
    EXPECT_EQ(Held(kITEM_CASH), gems - 120);
    // Buying alone changes no clothes: item 401 is held, yet the figure keeps skin 400 until Wear
    // is pressed.
    EXPECT_EQ(Skin(), "400");

    ASSERT_TRUE(PressText("Wear"));
    EXPECT_EQ(Data().GetUserCostumeState(1), 401);
    EXPECT_EQ(Skin(), "401");

    ASSERT_TRUE(PressText("Night Clerk"));
    EXPECT_EQ(Data().GetUserCostumeState(1), 400);
    (void)Speaker().TakePlayed();
    // The sounds so far are taken first, so an empty list means that this second tap on the
    // costume already worn was ignored.
    ASSERT_TRUE(PressText("Night Clerk"));
    EXPECT_TRUE(Speaker().Played().empty());
}

TEST_F(Closet, TooFewGemsLeadToTheShopAndBuyNothing) {
    ASSERT_TRUE(PressText("Lantern Festival Coat") && Press("Buy"));
    // The first Buy must leave the closet in reach, because this goes on with another wearer
    // there. Only the second ends in the shop.
    ASSERT_TRUE(Press("Wearer", 1) && PressText("200") && Press("Buy"));
    EXPECT_EQ(TopLayer(), "UIShop");
    EXPECT_EQ(Held(408), 0);
}

TEST_F(Closet, AnotherCharacterIsShownAndSentToTheLobby) {
    ASSERT_TRUE(Press("Wearer", 2));
    EXPECT_TRUE(ShowsText("Field Tweed"));
    EXPECT_FALSE(ShowsText("Moor Oilskins"));
    // Wearers are pressed by position from 0 and characters are coded from 1, so position 2 is
    // character 3.
    EXPECT_EQ(Figure().CharacterCode(), 3);

    ASSERT_TRUE(Press("OnTouchUpdateLobbyCharacter"));
    EXPECT_EQ(Player().LOBBY_CHAR, 3);
    EXPECT_TRUE(Figure().GetNode().IsActive());
    Drag({200, 0}, {-200, 0});
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(CanTap("OnTouchEnterStory"));
    EXPECT_FALSE(Figure().GetNode().IsActive());
}

class ClosetAfterAnEnding : public Closet {
protected:
    ClosetAfterAnEnding() : Closet({.extraItems = {{404, 1}}}) {}
};

TEST_F(ClosetAfterAnEnding, ListsTheEndingCostume) {
    ASSERT_TRUE(PressText("Wear"));
    EXPECT_EQ(Skin(), "404");
}

} // namespace
