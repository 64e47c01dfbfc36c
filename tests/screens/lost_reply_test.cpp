// What the screens show when a call was done but its reply never came, and the record was fetched again.

#include "framework/layers/game_manager.h"
#include "platform/ui/sprite.h"
#include "screens/room/ui_room.h"
#include "support/game/game_test.h"
#include "support/web/fault_relay.h"

using namespace Quillmoor;
using Constants::kITEM_CASH;

namespace {

constexpr int kCake = 501;

class AfterALostReply : public GameTest {
protected:
    explicit AfterALostReply(GameOptions options = {}) : GameTest(WithRelay(std::move(options))) {}

    /// Taps `name`, the call that this sends to `function` is done and its reply lost for good, and the game catches
    /// up.
    bool LoseTheReplyOf(std::string_view function, std::string_view name, int index = 0) {
        Relay().Break("/functions/" + std::string(function), FaultRelay::Fault::LoseForGood);
        const bool isTapped = Press(name, index) && Settle();
        Relay().Heal();
        return isTapped && TakeLogged("failed") == 1;
    }
    /// The same for a question's yes.
    bool LoseTheYesOf(std::string_view function, std::string_view name) {
        Relay().Break("/functions/" + std::string(function), FaultRelay::Fault::LoseForGood);
        const bool isTapped = Press(name) && AnswerYes() && Settle();
        Relay().Heal();
        return isTapped && TakeLogged("failed") == 1;
    }

private:
    static GameOptions WithRelay(GameOptions options) {
        options.relay = true;
        return options;
    }
};

using DeliveryAfterALostReply = AfterALostReply;

TEST_F(DeliveryAfterALostReply, ShowsItUnderWayThenDoneAndCollectsIt) {
    ASSERT_TRUE(ReachLobby() && Press("NavMission"));
    ASSERT_TRUE(LoseTheReplyOf("mission", "OnTouchConfirm"));
    EXPECT_NE(Player().MISSION.EDDT, 0);
    EXPECT_FALSE(CanTap("OnTouchChange")) << "no more Set out or Change";
    EXPECT_TRUE(CanTap("OnTouchReductionWithCash"));
    EXPECT_TRUE(ShowsText("00:0"));

    const int gems = Held(kITEM_CASH);
    ASSERT_TRUE(LoseTheYesOf("mission", "OnTouchReductionWithCash"));
    EXPECT_EQ(Held(kITEM_CASH), gems - 10);
    EXPECT_TRUE(WaitUntil([&] { return CanTap("OnTouchConfirm"); }, 2)) << "as after the shortcut's own reply";
    EXPECT_FALSE(CanTap("OnTouchReductionWithCash") || CanTap("OnTouchReductionWithAd"));
    ASSERT_TRUE(Press("OnTouchConfirm") && Reach("UIItemPopup"));
    EXPECT_EQ(Player().MISSION.EDDT, 0);
}

class RoomAfterALostReply : public AfterALostReply {
protected:
    static float Gauge() {
        Node& room = GameManager::Instance().GetObject<UIRoom>()->GetNode();
        return room.Find("m_SpriteOfGauge")->Get<Sprite>()->FillAmount();
    }
};

TEST_F(RoomAfterALostReply, AGiftLeavesTheTrayAndRaisesTheTrust) {
    ASSERT_TRUE(ReachLobby() && Press("NavRoom") && Press("UIRoomSlot") && Reach("UIRoomInfo"));
    ASSERT_EQ(Held(kCake), 1);
    const float before = Gauge();
    ASSERT_TRUE(LoseTheReplyOf("story", "C_501"));
    EXPECT_EQ(Held(kCake), 0);
    EXPECT_FALSE(CanTap("C_501"));
    EXPECT_GT(Gauge(), before);
    EXPECT_EQ(TopLayer(), "UIRoomInfo");
}

} // namespace
