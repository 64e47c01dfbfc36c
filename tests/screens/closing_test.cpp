// Every pop-up that the back key closes has a button that does the same, with the same sound.

#include "data/network/network_manager.h"
#include "framework/layers/game_manager.h"
#include "screens/notice/ui_notice.h"
#include "screens/setting/ui_account_link.h"
#include "screens/setting/ui_privacy_popup.h"
#include "screens/shop/ui_currency_sale_pop_up.h"
#include "screens/shop/ui_package_popup.h"
#include "support/game/game_test.h"

using namespace Quillmoor;
using namespace Constants;

namespace {

constexpr int kFirstPostOffer = 322;

using Closing = GameTest;

// Each row is opened twice, once to be closed by its button and once by the back key, and both
// must leave the same sounds. An ASSERT ends the whole test and not just its row, since later rows
// start from the lobby that the earlier ones leave behind.
TEST_F(Closing, EachPopUpHasACloseButtonThatDoesWhatTheBackKeyDoes) {
    ASSERT_TRUE(ReachLobby());
    GameManager& layers = GameManager::Instance();
    // The rows keep references to these lists, so they must be declared before the table and
    // outlive it.
    const std::vector<std::string> cancel{"CANCEL"}, confirm{"CONFIRM"}, silence;
    const struct {
        const char* layer;
        // Starts from the pane that the row before left in view. The closet row leaves the closet,
        // so the settings row presses NavLobby first, and the language row relies on that.
        std::function<bool()> open;
        const std::vector<std::string>& sound;
    } popups[] = {
        {"UIShop", [&] { return Press("OnTouchCash"); }, cancel},
        {"UIViewChance", [&] { return Press("OnTouchCash") && Press("OnTouchViewChance"); }, confirm},
        {"UIPackagePopup",
         [&] {
             layers.Push<UIPackagePopup>([](UIPackagePopup& popup) { popup.UpdateUI(kFirstPostOffer); },
                                         kTEMPLATE_UI_POPUP_PACKAGE);
             return true;
         },
         cancel},
        {"UICurrencySalePopUp",
         [&] {
             *UICurrencySalePopUp::kIS_SHOW = false;
             // The flag above is cleared on each opening, so the second round starts from the same
             // state as the first.
             layers.Push<UICurrencySalePopUp>(kTEMPLATE_UI_COMMON_CURRENCY_SALE_POPUP);
             return true;
         },
         silence},
        {"UIMail", [&] { return Press("OnTouchMail"); }, cancel},
        {"UIMailPopup", [&] { return Press("OnTouchMail") && Press("UIMailSlot"); }, silence},
        {"UIMailSelectPopup",
         [&] { return Press("OnTouchMail") && Press("OnTouchObtainAll") && Reach("UIMailPopup") && Press("OnTouch"); },
         cancel},
        {"UIMissionChange", [&] { return Press("NavMission") && Press("OnTouchChange"); }, cancel},
        {"UIClosetPopup", [&] { return Press("NavCloset") && Press("Wearer", 0) && Press("UIClosetSlot", 3); }, cancel},
        {"UISetting", [&] { return Press("NavLobby") && Press("OnTouchSetting"); }, silence},
        {"UIAccountLink",
         [&] {
             layers.Push<UIAccountLink>(kTEMPLATE_UI_ACCOUNT_LINK);
             return true;
         },
         confirm},
        {"UILanguagePopup", [&] { return Press("OnTouchSetting") && Press("OnTouchLanguage"); }, silence},
        {"UIAgePopup",
         [&] {
             layers.Push<UIPrivacyPopup>(kTEMPLATE_UI_POPUP_PRIVACY);
             return Press("OnTouchAge");
         },
         cancel},
        {"UINotice",
         [&] {
             layers.Push<UINotice>(kTEMPLATE_UI_NOTICE);
             // The layer is fetched after the push, as there is none to fill before it.
             layers.GetObject<UINotice>()->UpdateUI(Data().ServerData()->NOTICE,
                                                    NetworkManager::Instance().GetCurrentTime());
             return true;
         },
         silence},
    };

    for (const auto& popup : popups) {
        for (const bool byButton : {true, false}) {
            const std::string way = std::string(popup.layer) + (byButton ? " by its button" : " by the back key");
            ASSERT_TRUE(popup.open() && Reach(popup.layer)) << way;
            // What opening played is taken after this wait, so the list compared below holds the
            // closing sounds alone.
            Wait(0.3f);
            (void)Speaker().TakePlayed();
            if (byButton)
                ASSERT_TRUE(Press("Close")) << way;
            else
                Back();
            ASSERT_TRUE(Settle());
            EXPECT_FALSE(IsOpen(popup.layer)) << way;
            EXPECT_EQ(Speaker().TakePlayed(), popup.sound) << way;
            // The age pop-up is opened from the privacy pop-up, which stays when the age pop-up
            // closes and is taken away here.
            layers.Pop<UIPrivacyPopup>();
            // Clears what the row opened on its way: the odds lie over the shop, for instance, and
            // the shop is still there once they close.
            ASSERT_TRUE(DismissGreetings()) << way;
        }
    }
}

} // namespace
