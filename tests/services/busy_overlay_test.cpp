/*
 * The overlay listens to the connection events of four managers and covers the screen while one of
 * them reports work. The tests raise these events directly and check touches, the delayed spinner
 * and the removal of the subscriptions.
 */
#include "services/ui_network_progress.h"

#include "framework/layers/game_manager.h"
#include "framework/packets/packet_manager.h"
#include "services/ads_manager.h"
#include "services/backend_manager.h"
#include "services/offerwall_manager.h"
#include "services_test.h"

namespace {

using namespace Quillmoor;

class BusyOverlay : public ServicesTest {
protected:
    BusyOverlay() {
        // The button lies under the overlay, so whether it can be tapped tells whether touches are
        // blocked.
        Build(R"(<Panel depth="2000"><Button name="Below" size="200 100"/></Panel>)");
        game.Push<UINetworkProgress>("Templates/Common/UINetworkProgress");
    }

    bool IsSpinning() { return Scene::Current().Root().Find("Spinner")->IsActiveInHierarchy(); }

    GameManager& game = GameManager::Instance();
};

TEST_F(BusyOverlay, BlocksTouchesAtOnceAndSpinsOnlyAfterAWhile) {
    // The second round proves that the spinner's delay starts afresh each time.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(CanTap("Below"));
        PacketManager::OnConnect->Raise(true);
        EXPECT_FALSE(CanTap("Below"));
        // The overlay must not pass for the top layer, even while it is showing.
        EXPECT_EQ(game.GetTopLayer(), nullptr);
        Wait(0.1f);
        EXPECT_FALSE(IsSpinning());

        // A second busy signal must not restart the delay, which ends between 0.1 and 0.2 seconds
        // after the first.
        BackendManager::OnConnect->Raise(true);
        Wait(0.1f);
        EXPECT_TRUE(IsSpinning());
        // One idle signal ends the wait, even from a source that never reported busy. The signals
        // are not counted.
        AdsManager::OnConnect->Raise(false);
    }
}

TEST_F(BusyOverlay, FollowsAllFourSourcesUntilItIsClosed) {
    const auto sources = {&*PacketManager::OnConnect, &*BackendManager::OnConnect, &*AdsManager::OnConnect,
                          &*OfferwallManager::OnConnect};
    for (const Event<bool>* source : sources) {
        for (const bool isBusy : {true, false}) {
            source->Raise(isBusy);
            EXPECT_EQ(game.IsActive<UINetworkProgress>(), isBusy);
        }
    }
    // The events outlive the layer, so a subscription left behind would call into a closed
    // overlay.
    game.Pop<UINetworkProgress>();
    for (const Event<bool>* source : sources)
        EXPECT_FALSE(source->HasSubscribers());
}

} // namespace
