#include "data/network/network_manager.h"
#include "framework/layers/game_manager.h"
#include "screens/notice/ui_notice.h"
#include "support/game/game_test.h"

using namespace Quillmoor;

namespace {

using Notice = GameTest;

TEST_F(Notice, TheServersBannersAreStackedAndEachOpensItsLink) {
    ASSERT_TRUE(ReachTitle());
    GameManager::Instance().Push<UINotice>(Constants::kTEMPLATE_UI_NOTICE);
    UINotice& board = *GameManager::Instance().GetObject<UINotice>();
    board.UpdateUI(Data().ServerData()->NOTICE, NetworkManager::Instance().GetCurrentTime());

    Press("UINoticeSlot", 1);
    Press("UINoticeSlot", 0);
    EXPECT_EQ(Phone().openedLinks,
              (std::vector{ServerAddress() + "/other/social.html", ServerAddress() + "/other/store.html"}));
    EXPECT_TRUE(board.IsTouchBanner());
    Press("Close");
    EXPECT_FALSE(IsOpen("UINotice"));
}

} // namespace
