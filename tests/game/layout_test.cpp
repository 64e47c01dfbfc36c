// A tour of every screen, in every language and on every shape of screen, that reads the words as a player would.
// Nothing is drawn, unless QUILLMOOR_PICTURES names a folder to save a picture of each stop in.

#include "base/format.h"
#include "data/network/network_manager.h"
#include "data/table_manager.h"
#include "framework/notice/ui_quit_popup.h"
#include "framework/resources/resource_manager.h"
#include "framework/util/util_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/popup/ui_character_popup.h"
#include "screens/popup/ui_open_pop_up.h"
#include "screens/room/ui_room.h"
#include "screens/setting/ui_privacy_popup.h"
#include "screens/shop/ui_package_popup.h"
#include "story/choices/ui_select_slot.h"
#include "story/dialogue/ui_script.h"
#include "story/story_manager.h"
#include "support/game/game_test.h"
#include "support/game/legibility.h"

#include <cstdlib>
#include <set>

using namespace Quillmoor;

namespace {

// A locale and a screen size, the parameter of both suites below. A locale alone means the
// reference screen of 720 by 1280.
struct Handset {
    const char* locale;
    int width = 720, height = 1280;

    [[nodiscard]] std::string Name() const { return Format("{0}_{1}x{2}", locale, width, height); }
    // Googletest finds this by argument-dependent lookup and prints the name in its messages
    // instead of the raw bytes.
    friend void PrintTo(const Handset& phone, std::ostream* out) { *out << phone.Name(); }
};

class OnAPhone : public GameTest, public testing::WithParamInterface<Handset> {
protected:
    // GetParam is static in googletest, so it can be read here although the WithParamInterface
    // base is not constructed yet.
    explicit OnAPhone(std::map<int, int> extraItems = {})
        : GameTest({.screenSize = Vec2(GetParam().width, GetParam().height),
                    .locale = GetParam().locale,
                    .extraItems = std::move(extraItems),
                    .drawnSamples = true}) {}

    static GameManager& Layers() { return GameManager::Instance(); }

    // Reports a fault only at the first stop that shows it, so a widget seen on many screens does
    // not fill the log. ADD_FAILURE does not return, so the tour goes on.
    void ExpectLegible(std::string_view where) {
        for (const std::string& fault : LegibilityFaults()) {
            if (m_Reported.insert(fault).second)
                ADD_FAILURE() << where << ": " << fault;
        }
    }

private:
    // Lives for one test, since googletest builds a new fixture for each parameter.
    std::set<std::string> m_Reported;
};

// Walks one game from the splash to the account link. Each tour starts on the screen where the one
// before it ended and counts on its progress, so tours cannot be reordered or left out freely. The
// steps are chained with &&, so that the first one to fail skips the rest and ends its tour.
class Layout : public OnAPhone {
protected:
    // The last episodes to clear before the stops of the late story: after 102 the lobby shows the
    // critical episode, after 105 the special one, after 118 the endings.
    static constexpr int kBeforeCritical = 102, kBeforeFirstNight = 105, kLastEpisode = 118;
    static constexpr int kFirstPostOffer = 322;

    /// Gifts, and the puzzle pieces that the episodes on this way do not bring.
    Layout() : OnAPhone({{500, 2}, {502, 1}, {504, 1}, {700, 3}, {702, 1}, {705, 1}, {707, 1}}) {}

    /// Lets the screen come to rest, and reads it. Answers true, so that it can stand in a chain of steps.
    bool Look(std::string_view stop, float after = 0.4f) {
        Wait(after);
        ExpectLegible(stop);
        if (const char* folder = std::getenv("QUILLMOOR_PICTURES")) {
            // Counting from 100 keeps the numbers at three digits, so that the files sort in the
            // order of the tour: 100_splash.png, then 101_download.png.
            const std::string file = Format("{0}_{1}.png", 100 + m_StopCount++, stop);
            EXPECT_TRUE(SavePicture(std::filesystem::path(folder) / GetParam().Name() / file));
        }
        return true;
    }

    // The index counts from 0 among controls of the same name. If the press fails, the screen is
    // not read.
    bool Visit(std::string_view control, std::string_view stop, int index = 0) {
        return Press(control, index) && Look(stop);
    }

    bool Leave() {
        Back();
        return Settle();
    }

    /// Taps through the episode, and takes the first option of each choice, until the condition holds.
    bool ReadUntil(const std::function<bool()>& condition) {
        // The cap makes a story that never meets the condition fail instead of running for ever.
        // The condition comes before each tap, so nothing is tapped once it holds.
        for (int step = 0; step < 2000 && !condition(); ++step) {
            if (CanTap("Confirm"))
                Tap("Confirm");
            else if (CanTap("Option"))
                Tap("Option");
            else
                TapAt({0, 200});
        }
        // Asked again, because the loop may have ended at its cap.
        return condition();
    }

    // Stops with the wanted choice on the screen and still open; choices of other groups are
    // answered on the way there.
    bool ReadToChoice(int group) {
        return ReadUntil([&] {
            // Between choices there is no option to find, so the target is tested before its slot
            // is asked for its group.
            const std::optional<Target> option = FindTarget("Option");
            return option && option->node->GetInParents<UISelectSlot>()->GetData().GROUP_CODE == group;
        });
    }

    // Ends the running episode without reading on. It succeeds only on a known landing: the lobby,
    // the picture of an ending, or a sample screen that can be closed.
    bool FinishEpisode() {
        StoryManager::Instance().FinishEpisode(VNStoryData::kESCAPE::None, false);
        if (!WaitUntil([&] { return !StoryManager::Instance().IsPlay(); }) || !Settle())
            return false;
        // The press comes last, so it is tried only when neither of the two screens is open.
        return IsOpen("UILobby") || IsOpen("UIEndingIllust") || Press("SampleClose");
    }

    /// Moves the story on behind the lobby's back, and has the lobby show it.
    bool SkipThrough(int episode, const std::vector<int>& choices = {}) {
        Layers().Hide<UILobby>();
        // The result is kept for later, so that the lobby is shown again even if the clearing
        // failed.
        const bool isCleared = ClearEpisodesThrough(episode, choices);
        Layers().Show<UILobby>();
        Layers().Notify<UIRoom>(UIRoom::kNOTIFY::UpdateThumbnail);
        // The new progress can bring up greetings, which have to be out of the way before the
        // lobby button is pressed.
        TourTheGreetings();
        return isCleared && Press("NavLobby");
    }

    void TourTheStart() {
        // The download is read with no wait, as soon as any text is up, since the screen goes away
        // by itself.
        ASSERT_TRUE(Reach("UITitleLogo") && Look("splash", 1) && Reach("UIBundle") &&
                    WaitUntil([&] { return !Texts().empty(); }) && Look("download", 0));
        ASSERT_TRUE(Reach("UITitle") && Look("sample-sign-in", 1));
        ASSERT_TRUE(Press("SampleContinue") && Reach("UIPopUp") && Look("first-run"));
        ASSERT_TRUE(ReachTitle() && Look("title") && Visit("OnTouchStart", "name"));
        Type("Wren");
        ASSERT_TRUE(Look("name-question") && AnswerYes() && Reach("UIStoryLogo") && Look("prologue-card", 1.2f));
        ASSERT_TRUE(Reach("UIStoryOption") && ReadToChoice(1002) && Look("choice"));
        // The backlog and the hint are opened while the choice is pending, so Option can still be
        // pressed on the next line.
        ASSERT_TRUE(Visit("OnTouchLog", "backlog") && Leave() && Visit("UseHint", "hint"));
        ASSERT_TRUE(Press("Option") && Look("trust", 0.9f) && Reach("UIStoryOption") && FinishEpisode());
    }

    void TourTheGreetings() {
        // Which greetings come depends on progress, so whatever layer is on top is read and closed
        // until the lobby is on top. The cap of 40 keeps one that will not close from holding up
        // the test.
        for (int step = 0; step < 40 && Settle() && TopLayer() != "UILobby"; ++step) {
            // Copied, because time passes in Look and the button must fit the greeting that was
            // read.
            const std::string greeting = TopLayer();
            Look(greeting, greeting == "UIEpisodeRewardPopup" ? 3 : 0.4f);
            if (greeting == "UITutorial")
                Press("OnTouchTutorial");
            else if (greeting == "UIAttendance" || greeting == "UIEpisodeRewardPopup")
                Press("OnTouchConfirm");
            else
                Back();
        }
    }

    /// The menu, the view mode, and what a new player is told of the companions not yet met.
    void TourTheLobby() {
        ASSERT_TRUE(Visit("MoveMenu", "lobby-menu") && Press("HideMenu"));
        ASSERT_TRUE(Press("OnTouchViewMode") && Look("view-mode", 2));
        // A tap in the middle ends the view mode; the navigation buttons are needed next.
        TapAt({});
        // The second tab and the second room are still locked at this point, so this tour has to
        // come before the story is skipped ahead.
        ASSERT_TRUE(Press("NavDiary") && Visit("DiaryTab", "diary-locked", 1));
        ASSERT_TRUE(Press("NavRoom") && Visit("UIRoomSlot", "room-locked", 1));
        ASSERT_TRUE(Press("NavLobby"));
        Wait(3);
    }

    void TourAnEpisode() {
        ASSERT_TRUE(Look("lobby") && Press("OnTouchEnterStory") && Reach("UIStoryLogo") && Look("episode-card", 1.2f));
        ASSERT_TRUE(Reach("UIStoryOption") && ReadToChoice(1012) && Look("priced-choice"));
        // The second option opens a popup, which is left without a decision. Giving up is answered
        // with no, so that the episode is still running for FinishEpisode.
        ASSERT_TRUE(Visit("Option", "story-object", 1) && Leave() && Visit("GiveUp", "give-up") && AnswerNo());
        ASSERT_TRUE(FinishEpisode());
    }

    void TourShopAndMail() {
        ASSERT_TRUE(Look("lobby-with-offer") && Press("OnTouchCash") && Visit("OnTouchPackageTab", "shop-packages"));
        ASSERT_TRUE(Visit("OnTouchViewChance", "drop-rates") && Leave());
        // A long turn of the wheel, meant to reach the end of the list, so that the last entries
        // are read as well.
        Wheel({}, -30);
        ASSERT_TRUE(Look("shop-packages-end") && Visit("OnTouchItemTab", "shop-items"));
        // This question is answered with yes, because the purchase brings up the mail stop that
        // follows.
        ASSERT_TRUE(Visit("OnTouchPurcase", "shop-question") && AnswerYes() && Look("purchase-mail") && Leave());
        Wheel({}, -30);
        ASSERT_TRUE(Look("shop-items-end") && Leave());
        // The popup is pushed by hand, and the callback fills it with the offer before it is read.
        Layers().Push<UIPackagePopup>([](UIPackagePopup& popup) { popup.UpdateUI(kFirstPostOffer); },
                                      Constants::kTEMPLATE_UI_POPUP_PACKAGE);
        ASSERT_TRUE(Look("package") && Leave());
        ASSERT_TRUE(Visit("OnTouchMail", "mail") && Visit("UIMailSlot", "letter", 1) && Leave());
        ASSERT_TRUE(Visit("OnTouchObtainAll", "all-mail") && Press("OnTouch") && Look("mail-chooser"));
        ASSERT_TRUE(DismissGreetings());
    }

    void TourTheSamples() {
        ASSERT_TRUE(Visit("OnTouchOfferwall", "offers") && Press("SampleClose"));
        ASSERT_TRUE(Tap("UIRewardedAd") && Look("video", 1) && Press("SampleContinue") && DismissGreetings());
    }

    void TourTheSettings() {
        ASSERT_TRUE(Visit("OnTouchSetting", "settings") && Visit("OnTouchLanguage", "languages") && Leave());
        // Each question gets a no: a yes to signing out, for one, would end the session in the
        // middle of the tour.
        for (const char* question : {"OnTouchReset", "OnTouchSignOut", "OnTouchDropAccount"})
            ASSERT_TRUE(Visit(question, question) && AnswerNo());
        ASSERT_TRUE(Visit("OnTouchPrivacy", "settings-privacy") && Visit("OnTouchPersonalAdInfo", "ads-explained"));
        ASSERT_TRUE(DismissGreetings());
    }

    /// No control on this way opens these.
    void TourTheSpares() {
        for (const auto question : {UICharacterPopup::kNOTIFY::Review, UICharacterPopup::kNOTIFY::Hint}) {
            Layers().Push<UICharacterPopup>(Constants::kTEMPLATE_UI_POPUP_CHARACTER);
            // The notification picks which question the popup shows, so it is sent after the push
            // and before the look.
            Layers().Notify<UICharacterPopup>(question);
            Look("question");
            Layers().Pop<UICharacterPopup>();
        }
        Layers().Push<UIPrivacyPopup>(Constants::kTEMPLATE_UI_POPUP_PRIVACY);
        ASSERT_TRUE(Look("privacy") && Visit("OnTouchAge", "age") && Press("16") && Press("OnTouchContinue"));
        const BaseAdData promotion{.BANNER_NAME = "Textures/Mission/mill", .BUNDLE_NAME = "mission"};
        const auto promote = [&](UIQuitPopup& popup) { popup.UpdateUI({promotion, promotion}); };
        Layers().Push<UIQuitPopup>(promote, "Templates/Popup/UIQuitPopup");
        ASSERT_TRUE(Look("quit") && Leave());
        // There must be at least one notice here, since front() of an empty list is undefined.
        Data().ServerData()->NOTICE.front().IMAGE_PATH += "?Kestrova";
        Layers().Push<UIOpenPopUp>(Constants::kTEMPLATE_UI_NOTICE_POPUP);
        ASSERT_TRUE(Look("open-banner") && Leave());
    }

    void TourDeliveriesAndCloset() {
        ASSERT_TRUE(Visit("NavMission", "delivery") && Visit("OnTouchChange", "delivery-change") && Leave());
        ASSERT_TRUE(Visit("OnTouchConfirm", "delivery-running"));
        // Answered with no, so the delivery goes on running and only the day away below completes
        // it.
        ASSERT_TRUE(Visit("OnTouchReductionWithCash", "delivery-question") && AnswerNo());
        // A day away also brings up greetings, so these are dismissed before the deliveries are
        // opened again.
        Away(24 * 60 * 60);
        ASSERT_TRUE(DismissGreetings() && Visit("NavMission", "delivery-done") && Press("NavCloset"));
        // Counts down so that the loop ends on wearer 0, whose closet the next line needs for the
        // uniform in slot 3.
        for (int wearer = 3; wearer >= 0; --wearer)
            ASSERT_TRUE(Visit("Wearer", "closet", wearer));
        ASSERT_TRUE(Visit("UIClosetSlot", "uniform", 3) && Leave() && Press("NavLobby"));
    }

    void TourTheLateStory() {
        // The three skips go forward only, through 102, 105 and 118, and each stop in between has
        // to be read before the next skip passes it.
        ASSERT_TRUE(SkipThrough(kBeforeCritical, {10205}) && Look("lobby-critical"));
        // The warning is left and not accepted, since the next skip clears that episode anyway.
        ASSERT_TRUE(Visit("OnTouchEnterStory", "critical-warning") && Leave());
        ASSERT_TRUE(SkipThrough(kBeforeFirstNight, {10501, 10505}) && Look("lobby-special"));
        ASSERT_TRUE(Visit("OnTouchEnterStory", "special-rooms") && Visit("UIRoomSlot", "special-selector") && Leave());
        ASSERT_TRUE(SkipThrough(kLastEpisode, {10907, 11203, 11801}) && Look("lobby-ending"));
        ASSERT_TRUE(Visit("NavRoom", "rooms"));
        // Includes slot 1, which was read as locked in the lobby tour.
        for (int room = 0; room < 3; ++room)
            ASSERT_TRUE(Visit("UIRoomSlot", "room", room) && Leave());
    }

    void TourTheDiary() {
        ASSERT_TRUE(Press("NavDiary"));
        for (int page = 0; page < 3; ++page)
            ASSERT_TRUE(Visit("DiaryTab", "diary", page));
        ASSERT_TRUE(Visit("OnTouchCutScene", "gallery") && Visit("OnTouchPuzzle", "puzzle"));
        // The reward needs a full puzzle. Its pieces come from the extra items in the constructor
        // and from the episodes skipped through, so this tour must follow the late story.
        ASSERT_TRUE(Visit("OnTouchPuzzleReward", "puzzle-reward") && Leave() && Look("puzzle-done"));
        ASSERT_TRUE(Visit("OnTouchPuzzleZoom", "puzzle-viewer") && Leave() && Press("NavLobby"));
    }

    void TourAnEnding() {
        ASSERT_TRUE(Visit("OnTouchEnterStory", "endings") && Press("UIEndingSlot", 1) && Look("ending-card", 1.2f));
        // Here FinishEpisode lands on the picture of the ending instead of the lobby.
        ASSERT_TRUE(Reach("UIStoryOption") && FinishEpisode() && Look("ending-picture", 3));
        // The yes starts the next round and leads back to the title, from where the lobby has to
        // be entered again.
        ASSERT_TRUE(Visit("OnTouchConfirm", "next-round") && AnswerYes() && ReachTitle());
        ASSERT_TRUE(Press("OnTouchStart") && DismissGreetings() && Look("lobby-next-round") && Press("NavDiary"));
        ASSERT_TRUE(Press("DiaryTab") && Look("diary-next-round") && Visit("OnTouchIllust", "viewer"));
        // Two steps back: the first leaves the bare view, the second closes the viewer, and the
        // diary is read below it.
        ASSERT_TRUE(Visit("OnTouchView", "viewer-bare") && Leave() && Leave() && Look("diary-back"));
    }

    void TourTheSignIn() {
        // This tour comes last, because it gives up the session that the others play in.
        ASSERT_TRUE(Press("OnTouchSetting") && Press("OnTouchSignOut") && AnswerYes());
        // Waits for the guest button itself, as signing out takes its time.
        ASSERT_TRUE(WaitUntil([&] { return CanTap("OnTouchGuest"); }) && Look("sign-in"));
        ASSERT_TRUE(Visit("OnTouchGuest", "guest-warning") && Press("UICustomButton") && ReachTitle());
        ASSERT_TRUE(Press("OnTouchSetting") && Visit("OnTouchAccountLink", "account-link"));
    }

private:
    int m_StopCount = 0;
};

TEST_P(Layout, EveryScreenIsLegible) {
    // ASSERT_TRUE in a tour returns only from that tour. This wrapper ends the whole test, so that
    // the next tour does not start on the wrong screen and report failures that only follow from
    // the first.
    ASSERT_NO_FATAL_FAILURE(TourTheStart());
    ASSERT_NO_FATAL_FAILURE(TourTheGreetings());
    ASSERT_NO_FATAL_FAILURE(TourTheLobby());
    ASSERT_NO_FATAL_FAILURE(TourAnEpisode());
    // The finished episode can bring new greetings, and the shop tour starts from a free lobby.
    ASSERT_NO_FATAL_FAILURE(TourTheGreetings());
    ASSERT_NO_FATAL_FAILURE(TourShopAndMail());
    ASSERT_NO_FATAL_FAILURE(TourTheSamples());
    ASSERT_NO_FATAL_FAILURE(TourTheSettings());
    ASSERT_NO_FATAL_FAILURE(TourTheSpares());
    ASSERT_NO_FATAL_FAILURE(TourDeliveriesAndCloset());
    ASSERT_NO_FATAL_FAILURE(TourTheLateStory());
    ASSERT_NO_FATAL_FAILURE(TourTheDiary());
    ASSERT_NO_FATAL_FAILURE(TourAnEnding());
    ASSERT_NO_FATAL_FAILURE(TourTheSignIn());
}

// The thirteen languages on the reference screen, then a tall phone and a 3:4 tablet in the languages whose words
// differ most in length and shape.
const Handset kPhones[] = {
    {"en_GB"},
    {"ko_KR"},
    {"ru_RU"},
    {"es_ES"},
    {"ja_JP"},
    {"de_DE"},
    {"fr_FR"},
    {"id_ID"},
    {"it_IT"},
    {"pt_BR"},
    {"zh_CN"},
    {"zh_TW"},
    {"ms_MY"},
    {"en_GB", 720, 1600},
    {"ko_KR", 720, 1600},
    {"de_DE", 720, 1600},
    {"en_GB", 768, 1024},
    {"ko_KR", 768, 1024},
    {"de_DE", 768, 1024},
};

// Gives 19 runs: thirteen languages on the reference screen and three each on the two other
// shapes.
INSTANTIATE_TEST_SUITE_P(Phones, Layout, testing::ValuesIn(kPhones));

// Puts the lines and options of the story on the real widgets one by one, without playing through
// the episodes.
class StoryLayout : public OnAPhone {
protected:
    /// Lines and options must be larger than a caption need be.
    void ExpectEasyReading(std::string_view where) {
        constexpr int kSmallestFontSize = 22;
        ExpectLegible(where);
        for (const auto& shown : Canvas::Current().ShownWidgets()) {
            const auto* label = dynamic_cast<const Label*>(shown.item);
            const std::string& name = shown.item->GetNode().Name();
            // The cast gives null for a widget that is no label. The suffix covers every box whose
            // name ends in TalkBoxScript; m_LabelOfText is matched whole.
            if (label && (name.ends_with("TalkBoxScript") || name == "m_LabelOfText")) {
                EXPECT_GE(label->Layout().FontSize(), kSmallestFontSize) << where << ": " << label->ShownText();
            }
        }
    }
};

TEST_P(StoryLayout, EveryLineAndOptionFitsWithTheLongestName) {
    // The locale is a C string, so it is compared as a string_view; a plain == would compare
    // addresses.
    const std::string name =
        GetParam().locale == std::string_view("ko_KR") ? "황보뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁" : "Wilhelmmwood";
    ASSERT_TRUE(ReachTitle());
    // Sets the name by request, so that Start leads straight to the prologue and not to the name
    // screen. It comes before the story, since lines can contain the name.
    ASSERT_TRUE(Await([&](Action done) { NetworkManager::Instance().ReqInputName(name, std::move(done)); }));
    ASSERT_TRUE(Press("OnTouchStart") && Reach("UIStoryLogo") && Reach("UIStoryOption"));

    StoryManager& story = StoryManager::Instance();
    const auto options = UtilManager::Instance().ParseToBundleJson<VNSelectData>(kBUNDLE::Scripts, "Scripts/SELECT");
    // The story has to be open by now, as the Reach above ensures, or there would be no talk box
    // to refer to.
    UIScript& talkBox = *Layers().GetObject<UIScript>();
    // One slot serves for all options: it is filled, read and hidden again in each round.
    UISelectSlot& button = *UISelectSlot::Take(Scene::Current().Root());
    std::size_t optionCount = 0;
    for (const DirectionData& episode : TableManager::Instance().GetDirectionData()) {
        const std::string path = "Scripts/Story/" + episode.DIRECTION_FILE;
        auto records = ReadEpisodeScript(*ResourceManager::Instance().LoadBundleJson(kBUNDLE::Scripts, path), path);
        story.SetEpisodeData(records);
        for (VNStoryData& record : records) {
            const std::string where = Format("{0} {1}", episode.DIRECTION_FILE, record.INDEX);
            talkBox.Hide();
            talkBox.UpdateUI(record.SCRIPT, false, {});
            // Completes the line at once, so that the whole text is measured and not a part of it.
            talkBox.FinishDirection();
            ExpectEasyReading(where);
            // Hidden again, so that the options are read without the line behind them.
            talkBox.Hide();
            for (const VNSelectData& option : options) {
                if (option.GROUP_CODE != record.SELECT.GROUP_CODE)
                    continue;
                button.UpdateUI(option);
                // No frames run in this loop, so the option is made fully visible by hand instead
                // of by an animation.
                button.GetNode().Find("Option")->Get<Widget>()->SetAlpha(1);
                ExpectEasyReading(where);
                button.Hide();
                ++optionCount;
            }
        }
    }
    // Each option must have been read once. A group that no record leads to would lower the count
    // by its size, and one reached twice would raise it.
    EXPECT_EQ(optionCount, options.size());
}

// One locale for each of the two names above, both on the reference screen.
INSTANTIATE_TEST_SUITE_P(Phones, StoryLayout, testing::Values(Handset{"en_GB"}, Handset{"ko_KR"}));

} // namespace
