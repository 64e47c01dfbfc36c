#include "data/network/network_manager.h"
#include "framework/layers/game_manager.h"
#include "framework/notice/notice_cache.h"
#include "framework/notice/ui_base_notice_slot.h"
#include "screens/notice/ui_notice.h"
#include "support/game/game_test.h"
#include "support/host/crafted_png.h"
#include "support/web/loopback_server.h"

#include <nlohmann/json.hpp>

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

/// Another host, which serves the pictures of the notices that the server adds to its own.
struct PictureHost {
    LoopbackServer web;

    /// The server's notices and, after them, one for each file that breaks the rules of PNG, one whose picture was
    /// cached broken, and one for each whole file that bytes follow.
    [[nodiscard]] std::string SitePatch() const {
        nlohmann::json notices;
        int order = 10;
        const auto add = [&](const std::string& name) {
            notices[name] = {{"ORDER_BY_ASC", order++}, {"IMAGE_PATH", web.Url("/" + name + ".png")}};
        };
        for (const auto& [name, file] : CraftedPng::RuleBreakers())
            add(name);
        add("cached");
        for (const auto& [name, file] : CraftedPng::Trailed())
            add(name);
        return nlohmann::json{{"NOTICE", {{"English", notices}}}}.dump();
    }
};

class OutsidePictures : private PictureHost, public GameTest {
protected:
    OutsidePictures() : GameTest({.sitePatch = SitePatch()}) {
        for (const auto& [name, file] : CraftedPng::RuleBreakers())
            web.Answer("/" + name + ".png", {.body = file});
        for (const auto& [name, file] : CraftedPng::Trailed())
            web.Answer("/" + name + ".png", {.body = file});
        web.Answer("/cached.png", {.body = Image(5, 2, {90, 60, 30, 255}).EncodePng()});
    }

    void OpenBoard() {
        ASSERT_TRUE(Await([&](Action done) { NetworkManager::Instance().ReqInputName("Wren", std::move(done)); }) &&
                    ClearEpisodesThrough(kPrologue) &&
                    Await([&](Action done) { NetworkManager::Instance().ReqTutorialClear(std::move(done)); }));
        Press("OnTouchStart");
        ASSERT_TRUE(Reach("UIAttendance") && Press("OnTouchConfirm") && Reach("UINotice"));
        Wait(1);
    }

    /// The picture's height in each banner of the open board, in board order.
    static std::vector<int> Heights() {
        std::vector<int> heights;
        GameManager::Instance().GetObject<UINotice>()->GetNode().ForEach([&](const Node& node) {
            if (const auto* slot = node.Get<UIBaseNoticeSlot>())
                heights.push_back(slot->GetTextureHeight());
        });
        return heights;
    }

    LoopbackServer& Web() { return web; }
};

TEST_F(OutsidePictures, APictureThatBreaksTheRulesOfPngIsNeitherShownNorCachedAndIsLoggedOnce) {
    ASSERT_TRUE(ReachTitle());
    // What an earlier version kept of a picture whose pixels' checksum is wrong.
    const std::string cached = Web().Url("/cached.png");
    SaveNoticePicture(cached, CraftedPng::RuleBreakers().at(4).file, {4, 3});
    ASSERT_NO_FATAL_FAILURE(OpenBoard());
    NetworkManager& network = NetworkManager::Instance();

    // The server's two, the broken ones, then the one that was cached broken and has been downloaded again.
    const std::vector<CraftedPng::Broken> broken = CraftedPng::RuleBreakers();
    const std::vector<int> heights = Heights();
    ASSERT_EQ(heights.size(), broken.size() + 3 + CraftedPng::Trailed().size());
    EXPECT_GT(heights[0], 0);
    EXPECT_GT(heights[1], 0);
    EXPECT_EQ(heights[broken.size() + 2], 2) << "The broken picture in the cache was shown";
    for (std::size_t i = 0; i < broken.size(); ++i) {
        const std::string& name = broken[i].name;
        EXPECT_EQ(heights[i + 2], 0) << name;
        EXPECT_FALSE(HasNoticeRecord(Web().Url("/" + name + ".png"))) << name;
        EXPECT_EQ(TakeLogged("/" + name + ".png"), 1) << name;
    }
    EXPECT_EQ(LoadNoticePicture(cached).value_or(Image()).Size(), (ImageSize{5, 2}));

    // Opened again, the board asks for the broken pictures again, and says nothing more of them.
    Back();
    Web().TakePaths();
    GameManager::Instance().Push<UINotice>(Constants::kTEMPLATE_UI_NOTICE);
    GameManager::Instance().GetObject<UINotice>()->UpdateUI(Data().ServerData()->NOTICE, network.GetCurrentTime());
    Wait(1);
    EXPECT_EQ(Web().TakePaths().size(), broken.size());
    for (const auto& [name, file] : broken)
        EXPECT_EQ(TakeLogged("/" + name + ".png"), 0) << name;
}

TEST_F(OutsidePictures, APictureThatBytesFollowAfterItsEndIsShownAndCached) {
    ASSERT_TRUE(ReachTitle());
    ASSERT_NO_FATAL_FAILURE(OpenBoard());
    const std::vector<CraftedPng::Broken> trailed = CraftedPng::Trailed();
    const std::vector<int> heights = Heights();
    ASSERT_EQ(heights.size(), CraftedPng::RuleBreakers().size() + 3 + trailed.size());
    for (std::size_t i = 0; i < trailed.size(); ++i) {
        const std::string path = Web().Url("/" + trailed[i].name + ".png");
        EXPECT_EQ(heights[heights.size() - trailed.size() + i], 3) << trailed[i].name;
        EXPECT_EQ(LoadNoticePicture(path).value_or(Image()).Size(), (ImageSize{4, 3})) << trailed[i].name;
        EXPECT_EQ(TakeLogged(path), 0) << trailed[i].name;
    }
    TakeLogged("No notice picture");
}

} // namespace
