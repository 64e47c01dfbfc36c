/*
 * Drives the notice board and the quit popup through the real layer stack, with the board's
 * pictures served over loopback. The fixture registers two small templates and serves pictures on
 * chosen paths; Show opens a new board, runs frames until the downloads have ended and reads the
 * slots back from the node tree. Pictures that arrive are kept in the data folder, so a second
 * Show in the same test meets what the first one stored.
 */
#include "base/files.h"
#include "base/record.h"
#include "framework/notice/notice_cache.h"
#include "framework/notice/ui_base_notice.h"
#include "framework/notice/ui_base_notice_slot.h"
#include "framework/notice/ui_quit_popup.h"
#include "framework/upward.h"
#include "support/framework_test.h"
#include "support/web/loopback_server.h"

using namespace Quillmoor;

namespace {

using Paths = std::vector<std::string>;

class NoticeBoard : public FrameworkTest {
protected:
    NoticeBoard() {
        AddResource("Templates/Slot.xml", R"(
            <Collider component="UIBaseNoticeSlot" field="m_BoxCollider"><Texture field="m_Texture" pivot="Top"/></Collider>)");
        AddResource("Templates/Board.xml", R"(
            <Panel component="UIBaseNotice" m_NoticeSlotTemplate="Templates/Slot">
              <ScrollView field="m_Scrollview" size="600 900"/>
            </Panel>)");
    }

    NoticeData Served(const std::string& path, int height, int order = 0) {
        web.Answer(path, {.body = Image(100, height).EncodePng()});
        return {.ORDER_BY_ASC = order, .IMAGE_PATH = web.Url(path)};
    }

    // Pops the board of an earlier call first, so that two openings in one test do not stack up.
    UIBaseNotice& OpenEmpty(Action onClosed = {}) {
        Layers().Pop<UINotice>();
        Layers().Push<UINotice>("Templates/Board", std::move(onClosed));
        return static_cast<UIBaseNotice&>(*Layers().GetTopLayer());
    }

    /// Opens the board anew, and answers the height and y of each slot once all downloads have ended.
    std::vector<std::pair<int, int>> Show(std::vector<NoticeData> list) {
        UIBaseNotice& board = OpenEmpty();
        board.UpdateUI(list, 0);
        Frames(30);
        std::vector<std::pair<int, int>> slots;
        board.GetNode().ForEach([&](const Node& node) {
            if (const auto* slot = node.Get<UIBaseNoticeSlot>())
                slots.emplace_back(slot->GetTextureHeight(), node.Position().y);
        });
        return slots;
    }

    LoopbackServer web;
};

TEST_F(NoticeBoard, ANoticeIsValidOnItsPlatformFromItsFirstMomentToItsLast) {
    // The time asked about is 50, and both ends count: a notice from 50 to 60 and one from 40 to
    // 50 are valid, one from 51 is not. A start without an end is not valid either, while a notice
    // with neither is.
    const std::pair<NoticeData, bool> cases[] = {
        {{}, true},
        {{.PLATFORM = "AOS"}, true},
        {{.PLATFORM = "IOS"}, false},
        {{.STDT = 10}, false},
        {{.STDT = 50, .EDDT = 60}, true},
        {{.STDT = 40, .EDDT = 50}, true},
        {{.STDT = 51, .EDDT = 60}, false},
    };
    for (const auto& [notice, isValid] : cases)
        EXPECT_EQ(UIBaseNotice::IsValid(notice, 50), isValid) << notice.PLATFORM << notice.STDT;
}

TEST_F(NoticeBoard, StacksInOrderAsFarAsThePicturesHaveArrivedAndKeepsThem) {
    const std::vector list{Served("/c.png", 50, 4), Served("/b.png", 200, 3), Served("/x/a.png", 300, 1),
                           Served("/late.png", 120, 2)};
    web.Answer("/late.png", {.status = 404});
    // The missing picture leaves a slot of height 0, so the slot after it shares its y of -300.
    EXPECT_EQ(Show(list), (std::vector<std::pair<int, int>>{{300, 0}, {0, -300}, {200, -300}, {50, -300}}));
    EXPECT_TRUE(UIBaseNotice::IsNewNotice(list, 0));
    // The record is named after the picture without folder and extension: /x/a.png gives files/a,
    // and the picture lies beside it in files/a_IMAGE.
    const auto record = ParseRecord<NoticeFileData>(ReadFile(DataFolder() / "files/a").value());
    EXPECT_EQ(record->HEIGHT, 300);
    EXPECT_EQ(record->IMAGE_PATH, DataFolder() / "files/a_IMAGE");

    Served("/late.png", 120);
    web.TakePaths();
    // With the fourth picture there, each slot starts where the one before ends: -300 - 120 =
    // -420, and -420 - 200 = -620.
    EXPECT_EQ(Show(list), (std::vector<std::pair<int, int>>{{300, 0}, {120, -300}, {200, -420}, {50, -620}}));
    EXPECT_EQ(web.TakePaths(), Paths{"/late.png"});
    EXPECT_FALSE(UIBaseNotice::IsNewNotice(list, 0));
}

TEST_F(NoticeBoard, ABrokenPictureIsNeitherKeptNorTrusted) {
    NoticeData notice = Served("/a.png", 40);
    // Replaces the picture on the same path, so that the download succeeds but brings something
    // that cannot be decoded.
    web.Answer("/a.png", {.body = "<html>"});
    Show({notice});
    EXPECT_FALSE(HasNoticeRecord(notice.IMAGE_PATH));

    notice = Served("/a.png", 40);
    Show({notice});
    // Damages the kept file while its record stays. The board must fetch the picture again and
    // leave a readable copy behind.
    WriteFile(DataFolder() / "files/a_IMAGE", "damaged");
    EXPECT_EQ(Show({notice}).at(0).first, 40);
    EXPECT_TRUE(LoadNoticePicture(notice.IMAGE_PATH));
}

TEST_F(NoticeBoard, APictureWhoseNameIsNoPlainFileNameShowsButIsNotKept) {
    // The query goes first, so its slash does not count as a folder; then one .png is taken off.
    EXPECT_EQ(GetNoticeLocalPath("http://h/a.png.png?v=1/2").value().filename(), "a.png");
    EXPECT_EQ(GetNoticeLocalPath("http://h/banner").value().filename(), "banner");
    // Without its .png this name is "..", which would mean the parent folder, so nothing may be
    // written for it.
    EXPECT_EQ(Show({Served("/...png", 40)}).at(0).first, 40);
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder() / "files"));
}

TEST_F(NoticeBoard, ClosesWhenNothingIsValidAndDropsTheAnswersOfAClosedBoard) {
    int closings = 0;
    OpenEmpty([&] { ++closings; }).UpdateUI(R"({"old": {"STDT": 1, "EDDT": 2}})", 50);
    EXPECT_EQ(closings, 1);

    std::vector list{Served("/a.png", 40)};
    OpenEmpty().UpdateUI(list, 0);
    // Closes the board before a frame has run, so the answer comes when the board is gone. It must
    // neither bring the layer back nor store the picture.
    Back();
    Frames(30);
    EXPECT_FALSE(Layers().HasKey<UINotice>());
    EXPECT_TRUE(UIBaseNotice::IsNewNotice(list, 0));
}

using QuitPopup = FrameworkTest;

TEST_F(QuitPopup, ABannerOpensItsLinkAndOnlyTheExitButtonQuits) {
    const std::vector<BaseAdData> ads{{.AOS_URL = "https://a.example/"}, {.AOS_URL = "https://b.example/"}};
    Layers().Push<UIQuitPopup>([&](UIQuitPopup& popup) { popup.UpdateUI(ads); }, "Templates/Popup/UIQuitPopup");
    Wait(0.3f);
    // Index 1 is the second banner, so the link must be that of the second ad.
    Tap("UIQuitBanner", 1);
    EXPECT_EQ(Phone().openedLinks, Paths{"https://b.example/"});
    EXPECT_FALSE(Phone().IsQuitting());
    Tap("OnTouchExit");
    EXPECT_TRUE(Phone().IsQuitting());
}

} // namespace
