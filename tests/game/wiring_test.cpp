// What is joined by name, and so escapes the compiler.

#include "base/files.h"
#include "data/upward.h"
#include "framework/components/build_settings.h"
#include "framework/upward.h"
#include "platform/scene/template.h"
#include "platform/ui/panel.h"
#include "screens/attendance/ui_attendance.h"
#include "screens/closet/ui_closet.h"
#include "screens/closet/ui_closet_popup.h"
#include "screens/diary/ui_diary.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/ui_lobby_nav.h"
#include "screens/lobby/ui_story_progress.h"
#include "screens/lobby/ui_top_bar.h"
#include "screens/mail/ui_mail.h"
#include "screens/mail/ui_mail_popup.h"
#include "screens/mission/ui_mission.h"
#include "screens/mission/ui_mission_change.h"
#include "screens/notice/ui_notice.h"
#include "screens/popup/ui_character_popup.h"
#include "screens/popup/ui_episode_reward_popup.h"
#include "screens/popup/ui_input_name.h"
#include "screens/room/ui_room.h"
#include "screens/room/ui_room_info.h"
#include "screens/room/ui_special_selector.h"
#include "screens/shop/ui_shop.h"
#include "screens/title/ui_title.h"
#include "screens/tutorial/ui_tutorial.h"
#include "story/choices/ui_select.h"
#include "story/rewards/ui_story_object_popup.h"
#include "story/upward.h"
#include "support/game/game_test.h"

namespace {

// Walks the sender's enum and looks up each name in the receiver's kNOTIFY. The check runs one way
// and by name: a receiver may know names that this sender lacks, and the numeric values are not
// compared. A failed name does not stop the loop, so one run reports them all.
template <class Sent, class Receiver>
void ExpectKnown() {
    for (const EnumMember& member : EnumMembers<Sent>())
        EXPECT_TRUE(EnumFromName<typename Receiver::kNOTIFY>(member.name))
            << member.name << " to " << Quillmoor::TypeName(Quillmoor::TypeOf<Receiver>());
}

// The argument's value goes unused; its type lets the compiler deduce the receivers while Sent is
// given by hand. An empty list would check nothing.
template <class Sent, class... Receiver>
void ExpectKnownToEach(Receivers<Receiver...>) {
    (ExpectKnown<Sent, Receiver>(), ...);
}

// Each pairing is written out by hand, so a new enum of sent names goes unchecked until it gets a
// line here.
TEST(Notifications, EveryNameSentUpwardIsKnownToItsReceiver) {
    ExpectKnown<FrameworkSends::Notice, UINotice>();
    ExpectKnownToEach<DataSends::Record>(DataSends::RecordViews{});
    ExpectKnown<DataSends::Shop, UIShop>();
    ExpectKnown<DataSends::Title, UITitle>();
    ExpectKnown<DataSends::TopBar, UITopBar>();
    ExpectKnown<StorySends::CharacterPopup, UICharacterPopup>();
    ExpectKnown<StorySends::Diary, UIDiary>();
    ExpectKnown<StorySends::Lobby, UILobby>();
    ExpectKnown<StorySends::LobbyNav, UILobbyNav>();
    ExpectKnown<StorySends::Room, UIRoom>();
    ExpectKnown<StorySends::TopBar, UITopBar>();
}

using Wiring = GameTest;

TEST_F(Wiring, EveryTemplateOfAClassBuildsAtItsListedDepth) {
    ASSERT_TRUE(ReachLobby());
    std::map<std::string, int> listed;
    for (const auto& entry : Quillmoor::PanelDepthTable::Instance().m_List)
        listed[entry.m_Template] = entry.m_Depth;

    // The other files are pieces that these include.
    const std::filesystem::path resources = ProgramRoot() / "resources";
    for (const auto& file : std::filesystem::recursive_directory_iterator(resources / "Templates")) {
        const std::string name = file.path().stem();
        // The path from resources without its extension is the key that the depth table and the
        // loader share: Templates/Effect/Effect_snow.xml becomes Templates/Effect/Effect_snow.
        const std::string path = file.path().lexically_relative(resources).replace_extension();
        if (!name.starts_with("UI") && !name.starts_with("Effect_") && !listed.contains(path))
            continue;
        const auto source = Resources::Current().Load<Template>(path);
        Node* node = source ? source->Instantiate(nullptr) : nullptr;
        ASSERT_TRUE(node) << path;
        const Panel* panel = node->Get<Panel>();
        // Indexing a path that the table lacks adds it with 0, so an unlisted template must have
        // no panel or one at depth 0.
        EXPECT_EQ(panel ? panel->Depth() : 0, listed[path]) << path;
        // Struck off once built, so what is left after the loop is listed but has no file.
        listed.erase(path);
        node->DestroyImmediate();
    }
    EXPECT_TRUE(listed.empty()) << "No such templates: " << testing::PrintToString(listed);
}

} // namespace
