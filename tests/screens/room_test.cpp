/*
 * Plays the rooms of the characters: gifts and the trust they raise, the stories that gifts start,
 * locked rooms, and the special episode for which the player chooses company. Each test walks in
 * from the lobby by touch, then compares the gauge, the texts, the items held and the episode in
 * play. Some tests change the player's record in place to reach a rare state; the open layers then
 * learn of it by a notification or by the next touch.
 */
#include "data/table_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/text/text_manager.h"
#include "platform/ui/sprite.h"
#include "screens/lobby/ui_lobby_nav.h"
#include "screens/room/ui_room.h"
#include "story/story_manager.h"
#include "support/game/game_test.h"

using namespace Quillmoor;
using Constants::kITEM_TICKET;

namespace {

constexpr int kRowan = 2;
// Item codes, which also end the names of the gift buttons, as in C_500 or P_503.
constexpr int kPosy = 500, kCake = 501, kCompass = 503, kInk = 505;
// The first is the progress with which the lobby is entered, the second the INDEX of the episode
// expected to play.
constexpr int kBeforeFirstNight = 105, kNightWithIsolde = 107;

class Room : public GameTest {
protected:
    // Two posies let a test show that a second gift of the same kind is refused and not used up.
    // The single compass is a last piece.
    Room() : GameTest({.extraItems = {{kPosy, 2}, {kCompass, 1}, {kInk, 1}}}) {}

    /// Of the first slot, which is Rowan's.
    static Node& SlotPart(std::string_view name) {
        // Finds the first part of that name under the room layer. The layer and the part must both
        // exist, since neither result is checked before use.
        return *GameManager::Instance().GetObject<UIRoom>()->GetNode().Find(name);
    }
    static float Gauge() { return SlotPart("m_SpriteOfGauge").Get<Sprite>()->FillAmount(); }
    // Gives 0 when no episode is in play, so that a comparison fails instead of reading through a
    // null pointer.
    static int EpisodeInPlay() {
        const DirectionData* episode = StoryManager::Instance().GetCurrentDirectionData();
        return episode ? episode->INDEX : 0;
    }

    bool VisitRowan() { return ReachLobby() && Press("NavRoom") && Press("UIRoomSlot") && Reach("UIRoomInfo"); }
    bool BeginChoosing() { return ReachLobby(kBeforeFirstNight) && Press("OnTouchEnterStory"); }
    // Passes when one of the lines from first to last, both included, is shown, for places where
    // the game may say several things.
    bool ShowsLineAmong(int first, int last) {
        for (int code = first; code <= last; ++code) {
            if (ShowsText(BundleText(code)))
                return true;
        }
        return false;
    }
};

TEST_F(Room, AGiftRaisesTrustOnceAndOnlyForWhomItIsMeant) {
    ASSERT_TRUE(VisitRowan());
    EXPECT_TRUE(ShowsLineAmong(4201, 4203));
    // An empty gauge is drawn at 0.01, not at 0; trust fills the remaining 0.99.
    EXPECT_FLOAT_EQ(Gauge(), 0.01f);

    Press("C_500");
    ASSERT_TRUE(Reach("UIRoomInfo"));
    EXPECT_EQ(Data().GetFavor(kRowan), 5);
    // Trust of 5 fills a twentieth of the range: 0.01 + 0.99 * 0.05 = 0.0595.
    EXPECT_FLOAT_EQ(Gauge(), 0.01f + 0.99f * 0.05f);
    EXPECT_TRUE(ShowsLineAmong(4251, 4253));

    Press("C_500");
    Wait(0.3f);
    EXPECT_TRUE(ShowsText("already given"));
    Press("P_505");
    Wait(0.3f);
    EXPECT_TRUE(ShowsText("someone else"));
    // Both refusals leave the items alone: one posy of two was spent on the gift that counted, and
    // the ink is still there.
    EXPECT_EQ(Held(kPosy), 1);
    EXPECT_EQ(Held(kInk), 1);

    Press("C_501");
    ASSERT_TRUE(Reach("UIRoomInfo"));
    EXPECT_EQ(Held(kCake), 0);
    EXPECT_FALSE(CanTap("C_501"));
}

// Giving the only compass uses it up and must still lead into episode 130. Leaving that story has
// to bring back the room with its pane, not just the lobby.
TEST_F(Room, TheLastPieceOfAGiftStillStartsItsStoryWhichReturnsToTheRoom) {
    ASSERT_TRUE(VisitRowan());
    Press("P_503");
    ASSERT_TRUE(WaitUntil([] { return StoryManager::Instance().IsPlay(); }));
    EXPECT_EQ(EpisodeInPlay(), 130);
    EXPECT_FALSE(IsOpen("UIRoomInfo") || IsOpen("UILobby"));

    ASSERT_TRUE(Reach("UIStoryOption"));
    Back();
    AnswerYes();
    ASSERT_TRUE(WaitUntil([] { return IsOpen("UIRoomInfo"); }));
    EXPECT_EQ(UILobbyNav::PaneInView(), UILobbyNav::kSTATE::Room);
}

// A gift touched while the effect of another is playing is ignored and not spent. Given
// afterwards, it must start its story even when the room is closed at once.
TEST_F(Room, HasteDuringTheFavourEffectLosesNoStory) {
    ASSERT_TRUE(VisitRowan() && Press("C_500"));
    ASSERT_EQ(TopLayer(), "UIFavorEffect");
    Press("P_503");
    EXPECT_EQ(Held(kCompass), 1);

    ASSERT_TRUE(Reach("UIRoomInfo") && Press("P_503") && Press("Close"));
    EXPECT_TRUE(WaitUntil([] { return EpisodeInPlay() == 130; }, 3));
}

TEST_F(Room, AStoryResetEmptiesTheGauges) {
    ASSERT_TRUE(VisitRowan() && Press("C_500") && Reach("UIRoomInfo") && Press("Close"));
    // One posy brings the gauge to 0.0595, so the reset below has something to empty.
    ASSERT_GT(Gauge(), 0.05f);
    ASSERT_TRUE(Press("OnTouchSetting") && Press("OnTouchReset") && AnswerYes() && Reach("UILobby"));
    EXPECT_FLOAT_EQ(Gauge(), 0.01f);
}

TEST_F(Room, AGaugeWithoutAMaximumStaysEmptyAndSaysSoOnce) {
    ASSERT_TRUE(ReachLobby() && Press("NavRoom"));
    Player().STORY.FAVOR = {{kRowan, 50}};
    // The table hands out const data, so the maximum is changed through a cast. With 0 there is
    // nothing to divide the trust of 50 by.
    const_cast<CharacterData*>(TableManager::Instance().GetCharacterData(kRowan))->MAX_FAVOR = 0;
    // Updated twice, because the complaint may be logged only the first time.
    for (int i = 0; i < 2; ++i)
        GameManager::Instance().Notify<UIRoom>(UIRoom::kNOTIFY::UpdateFavor);
    EXPECT_FLOAT_EQ(Gauge(), 0.01f);
    EXPECT_FALSE(SlotPart("m_ObjectFavorMaxParticle").IsActive());
    EXPECT_EQ(TakeLogged("has no MAX_FAVOR"), 1);
}

TEST_F(Room, ARoomIsLockedUntilItsEpisodeIsClearedInThisRound) {
    ASSERT_TRUE(ReachLobby() && Press("NavRoom"));
    Press("UIRoomSlot", 1);
    Wait(0.3f);
    EXPECT_TRUE(ShowsText("Finish more episodes"));

    // In a new round the episodes cleared before no longer open the room, although trust can be
    // full.
    ++Player().STORY.ROUND;
    // More than the maximum: the gauge must stop at 1.
    Player().STORY.FAVOR = {{kRowan, 150}};
    GameManager::Instance().Notify<UIRoom>(UIRoom::kNOTIFY::UpdateThumbnail);
    GameManager::Instance().Notify<UIRoom>(UIRoom::kNOTIFY::UpdateFavor);
    // The slot shows no lock here, yet the touch is still refused, with a text about the prologue
    // and not the one for a locked slot.
    EXPECT_FALSE(SlotPart("m_SpriteOfLock").IsActive());
    EXPECT_FLOAT_EQ(Gauge(), 1);
    EXPECT_TRUE(SlotPart("m_ObjectFavorMaxParticle").IsActive());
    Press("UIRoomSlot");
    Wait(0.3f);
    EXPECT_TRUE(ShowsText("Finish the prologue"));
    EXPECT_FALSE(IsOpen("UIRoomInfo"));
}

TEST_F(Room, ASpecialEpisodeIsPaidForOnce) {
    ASSERT_TRUE(BeginChoosing());
    const int tickets = Held(kITEM_TICKET);
    Press("UIRoomSlot");
    TapText("Choose someone else");
    // Returns nothing, as ASSERT_TRUE requires. A failure inside therefore ends only this lambda
    // and not the test.
    const auto goWithIsolde = [&] {
        Press("UIRoomSlot", 1);
        TapText("Go with Isolde");
        ASSERT_TRUE(Reach("UIStoryOption"));
        EXPECT_EQ(EpisodeInPlay(), kNightWithIsolde);
        EXPECT_FALSE(IsOpen("UISpecialSelector") || IsOpen("UILobby"));
    };
    goWithIsolde();
    // Looking at one companion and choosing another costs nothing; going costs two tickets.
    EXPECT_EQ(Held(kITEM_TICKET), tickets - 2);

    Back();
    AnswerYes();
    ASSERT_TRUE(WaitUntil([] { return IsOpen("UILobby"); }) && DismissGreetings());
    // With no tickets left, the second visit can succeed only if the episode left halfway still
    // counts as paid.
    std::erase_if(Player().ITEM, [](const ItemQtyData& item) { return item.ITEM_CODE == kITEM_TICKET; });
    Press("OnTouchEnterStory");
    goWithIsolde();
}

TEST_F(Room, WithoutTicketsTheShopOpensAndStayingAloneSkipsTheEpisode) {
    ASSERT_TRUE(BeginChoosing());
    std::erase_if(Player().ITEM, [](const ItemQtyData& item) { return item.ITEM_CODE == kITEM_TICKET; });
    Press("UIRoomSlot");
    TapText("Go with Rowan");
    ASSERT_TRUE(Reach("UIShop"));
    // Closing the shop returns to the choice, where staying alone is still possible without a
    // ticket.
    Back();

    TapText("Spend the night alone");
    ASSERT_TRUE(Reach("UILobby"));
    EXPECT_EQ(Player().STORY.SCENE_NUMBER, 4);
    EXPECT_TRUE(ShowsText("Episode"));
}

TEST_F(Room, ABannerThatOutlivedItsEpisodeGoesAndTheRoomOpens) {
    ASSERT_TRUE(BeginChoosing());
    ASSERT_TRUE(CanTap("OnTouchSpecialAlone"));
    // As when the skip's reply was lost, and a later reply brought the scene it led to.
    Player().STORY.SCENE_NUMBER = 4;
    // The touch finds the choice out of date, so it opens the room instead of the selector, and
    // the banner is gone afterwards.
    Press("UIRoomSlot");
    EXPECT_TRUE(Reach("UIRoomInfo"));
    EXPECT_FALSE(IsOpen("UISpecialSelector"));
    Back();
    EXPECT_FALSE(CanTap("OnTouchSpecialAlone"));
}

// The banner in the lobby must have the same effect as staying alone in the selector: scene 4, and
// no banner left.
TEST_F(Room, TheBannerSkipsTheEpisodeToo) {
    ASSERT_TRUE(BeginChoosing());
    Press("OnTouchSpecialAlone");
    EXPECT_EQ(Player().STORY.SCENE_NUMBER, 4);
    Press("NavRoom");
    EXPECT_FALSE(CanTap("OnTouchSpecialAlone"));
}

} // namespace
