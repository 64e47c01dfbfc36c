/*
 * Works through the settings and what hangs on them: saved switches and volumes, consent to ads,
 * linking, signing out, deletion, reset and language. The tests touch the buttons, then compare
 * what was saved with what the scripted services and the phone were told. Several actions restart
 * the game within the same test, so the tests sign in again and check what survived. A second
 * fixture sends the server calls through a relay that can break them, to follow a deletion whose
 * reply is lost. The last test repeats restarts and counts what stays in memory.
 */
#include "base/files.h"
#include "framework/layers/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "platform/graphics/atlas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"
#include "screens/setting/ui_age_popup.h"
#include "screens/setting/ui_privacy_popup.h"
#include "services/backend_manager.h"
#include "story/story_manager.h"
#include "support/backend/wire_player.h"
#include "support/game/game_test.h"
#include "support/scripted_sdk.h"
#include "support/web/fault_relay.h"

using namespace Quillmoor;
using namespace Constants;

namespace {

using Login = SettingData::kLOGIN_TYPE;
using Topics = std::multiset<std::string>;

class Settings : public GameTest {
protected:
    explicit Settings(const GameOptions& options = {}) : GameTest(options) {}

    // The name of the button depends on where the settings are opened from: the default serves the
    // title and the lobby, StorySetting an episode. The wait lets the layer come up before it is
    // touched.
    bool OpenSettings(std::string_view button = "OnTouchSetting") {
        const bool isOpen = Press(button) && Reach("UISetting");
        Wait(0.3f);
        return isOpen;
    }

    bool SignInAsGuest() {
        // The games service turns the player down only while the guest signs in. It accepts again
        // afterwards, even when a step failed, because a test may go on to sign in with Google.
        Outside().script.games.playerAccepts = false;
        const bool isSignedIn = Press("OnTouchGuest") && Press("UICustomButton") && ReachTitle();
        Outside().script.games.playerAccepts = true;
        return isSignedIn;
    }

    /// Whether a touch of that button does nothing but play the lock sound.
    bool IsRefused(std::string_view button) {
        (void)Speaker().TakePlayed();
        // Sounds from before were just thrown away, so the list holds only what this touch played.
        Press(button);
        return Speaker().TakePlayed() == std::vector<std::string>{"LOCK"} && TopLayer() == "UISetting";
    }

    /// The settings as the next launch would find them.
    static const SettingData& Saved() {
        // Loads the stored settings over the ones in memory and returns that shared object. A
        // value that was not yet saved is therefore replaced, and a reference kept from an earlier
        // call changes with the next load.
        Data().LoadSettingData();
        return Data().SettingData();
    }

    // Empty while nobody is signed in.
    static std::string Account() { return BackendManager::Instance().GetUUID(); }
};

TEST_F(Settings, SwitchesAreSavedAtOnceAndVolumesOnClosing) {
    ASSERT_TRUE(ReachLobby() && OpenSettings());
    Press("OnTouchVIB");
    EXPECT_FALSE(Saved().VIB);
    EXPECT_FALSE(StoryManager::Instance().Vibration());

    // Topics is a multiset, so a topic subscribed to twice would not pass as equal.
    EXPECT_EQ(Outside().script.backend.topics, Topics{"English"});
    Press("OnTouchPush");
    EXPECT_FALSE(Saved().PUSH);
    EXPECT_EQ(Outside().script.backend.topics, Topics{});

    // Dragging 300 to the left of the slider's point takes the music to 0, while a plain touch on
    // the other slider sets it to the middle, 0.5.
    const Vec2 music = ToDesign(FindTarget("m_SliderOfBGMVol")->screenPoint);
    Drag(music, music - Vec2{300, 0});
    Press("m_SliderOfSFXVol");
    EXPECT_EQ(SoundManager::Instance().GetBGMVolume(), 0);
    EXPECT_EQ(SoundManager::Instance().GetEffectVolume(), 0.5f);
    // The new volume is already heard but not stored: the saved value stays 1 until the settings
    // are closed.
    EXPECT_EQ(Saved().BGM_VOLUMN, 1);

    Press("Close");
    EXPECT_EQ(Saved().BGM_VOLUMN, 0);
    EXPECT_EQ(Saved().SFX_VOLUMN, 0.5f);
    ASSERT_TRUE(OpenSettings());
    EXPECT_EQ(SoundManager::Instance().GetEffectVolume(), 0.5f);
}

// While the phone denies permission, touching the switch leaves it off and subscribes to nothing.
// With permission, the same touch saves it and brings the topic back.
TEST_F(Settings, RemindersComeOnOnlyWithThePermission) {
    Phone().permissionAnswer = PermissionAnswer::Denied;
    ASSERT_TRUE(ReachTitle() && OpenSettings());
    Press("OnTouchPush");
    EXPECT_FALSE(Saved().PUSH);
    EXPECT_EQ(Outside().script.backend.topics, Topics{});

    Phone().permissionAnswer = PermissionAnswer::Granted;
    Press("OnTouchPush");
    EXPECT_TRUE(Saved().PUSH);
    EXPECT_EQ(Outside().script.backend.topics, Topics{"English"});
}

// Consent is stored and passed on to the ads service together, so both are checked after each
// change.
TEST_F(Settings, PersonalisedAdsNeedAYesToComeOnButNoneToGoOff) {
    ASSERT_TRUE(ReachTitle() && OpenSettings() && Press("OnTouchPrivacy"));
    Press("OnTouchPersonalAdInfo");
    EXPECT_TRUE(ShowsText("advertisers"));
    Press("OnTouchPersonalAd");
    AnswerNo();
    EXPECT_FALSE(Saved().IS_PERSONAL_AD);
    Press("OnTouchPersonalAd");
    AnswerYes();
    EXPECT_TRUE(Saved().IS_PERSONAL_AD);
    EXPECT_EQ(Outside().script.ads.hasUserConsent, true);

    Back();
    ASSERT_TRUE(OpenSettings() && Press("OnTouchPrivacy"));
    // The explanation opened earlier is folded away again when the settings are reopened.
    EXPECT_FALSE(ShowsText("advertisers"));
    // Touching the switch while it is on turns it off at once; no question is answered here.
    EXPECT_TRUE(TapText("On"));
    EXPECT_FALSE(Saved().IS_PERSONAL_AD);
    EXPECT_EQ(Outside().script.ads.hasUserConsent, false);
}

TEST_F(Settings, TheSupportMailNamesTheAccountAndThePagesAreInEnglish) {
    ASSERT_TRUE(ReachTitle() && OpenSettings());
    Press("OnTouchInquiry");
    // Takes the link out and leaves the list empty, so the pages opened later are counted from the
    // start. With no link at all, at(0) throws and the test fails.
    const std::string mail = std::exchange(Phone().openedLinks, {}).at(0);
    EXPECT_TRUE(mail.starts_with("mailto:support@quillmoor.example?")) << mail;
    // The body of the mail is percent-encoded, so the words are looked for with %20 between them.
    for (const std::string& part : {Account(), std::string("Google"), std::string("What%20happened")})
        EXPECT_NE(mail.find(part), std::string::npos) << part;

    Press("OnTouchPrivacy");
    Press("OnTouchToS");
    Press("OnTouchPrivacyPolicy");
    Press("OnTouchDoNotSell");
    AnswerYes();
    const std::string pages = ServerAddress() + "/other/";
    // The terms and the privacy policy open the same page, hence the repeated entry. The third
    // opens only after a yes.
    EXPECT_EQ(Phone().openedLinks,
              (std::vector{pages + "privacy_eng.php", pages + "privacy_eng.php", pages + "ccpa_eng.php"}));
}

TEST_F(Settings, AGuestWhoLinksAnAccountFindsTheSamePlayerAfterSigningOut) {
    ASSERT_TRUE(SignInAsGuest() && ReachLobby() && OpenSettings());
    const std::string guest = Account();
    Press("OnTouchAccountLink");

    // An empty token makes the log-in with Facebook fail. The player ends up on the linking layer
    // again, still a guest who can link Google.
    Outside().script.social.tokenAfterLogIn = "";
    Press("OnTouchFacebook");
    ASSERT_TRUE(Reach("UIPopUp"));
    Back();
    EXPECT_TRUE(ShowsText(BundleText(2039)));
    AnswerYes();
    EXPECT_EQ(TopLayer(), "UIAccountLink");

    Press("OnTouchGoogle");
    ASSERT_TRUE(Reach("UISetting"));
    Press("OnTouchSignOut");
    AnswerYes();
    ASSERT_TRUE(Reach("UITitle"));
    EXPECT_EQ(Account(), "");
    EXPECT_EQ(Saved().LOGIN_TYPE, Login::None);

    ASSERT_TRUE(Press("OnTouchGoogle") && ReachTitle() && OpenSettings());
    // The same id after signing in with Google shows that linking kept the guest's account and
    // made no new one.
    EXPECT_EQ(Account(), guest);
    EXPECT_EQ(Player().NAME, "Wren");
    EXPECT_TRUE(IsRefused("OnTouchAccountLink"));
}

// The same Google player signs in after the deletion and gets a record with no name and no cleared
// episodes.
TEST_F(Settings, ADeletedAccountStartsFromNothing) {
    ASSERT_TRUE(ReachLobby(101) && OpenSettings());
    Press("OnTouchDropAccount");
    Back();
    EXPECT_EQ(TopLayer(), "UISetting");

    Press("OnTouchDropAccount");
    AnswerYes();
    ASSERT_TRUE(Reach("UITitle"));
    EXPECT_EQ(Saved().LOGIN_TYPE, Login::None);
    ASSERT_TRUE(Press("OnTouchGoogle") && ReachTitle());
    EXPECT_EQ(Player().NAME, "");
    EXPECT_TRUE(Player().STORY.CLEAR.empty());
}

/// Settings whose calls pass a relay that can break them.
class SettingsOverABadNetwork : public Settings {
protected:
    SettingsOverABadNetwork() : Settings({.relay = true}) {}

    using Faults = std::vector<std::pair<FaultRelay::Fault, int>>;

    /// Asks from the title to delete the account, whose calls to the server meet each fault as many times as given.
    bool AskToDelete(const Faults& faults) {
        // The title and the settings are reached before the faults are set, so the calls made on
        // the way go through. The list of calls is emptied for the same reason: Fetches then
        // counts from the deletion on.
        if (!ReachTitle() || !OpenSettings())
            return false;
        (void)Relay().TakeCalls();
        for (const auto& [fault, count] : faults)
            Relay().Break("/functions/storyCheat", fault, count);
        Press("OnTouchDropAccount");
        return AnswerYes();
    }
    bool AskToDelete(FaultRelay::Fault fault, int count = 1) { return AskToDelete({{fault, count}}); }

    /// How many times the record was fetched since the last look.
    int Fetches() {
        // Taking the calls empties the relay's list, so a second look counts only what came after
        // the first.
        return static_cast<int>(std::ranges::count(Relay().TakeCalls(), "/functions/user", &FaultRelay::Call::path));
    }

    static std::string ToldMayNotBeDeleted() { return TextManager::Instance().GetLocalText(20760); }

    /// Where a delivered reply takes the player: the title's sign-in buttons, with nobody signed in.
    bool IsSignedOutAtTheTitle() {
        // Being at the title is not enough: the id and the saved login type must be cleared too,
        // and the message that the account is in use elsewhere must not be showing.
        return Reach("UITitle") && CanTap("OnTouchGoogle") && Account().empty() && Saved().LOGIN_TYPE == Login::None &&
               !ShowsText(BundleText(999999));
    }

    /// Signs in as the scripted Google player, who has an account of their own after a deletion.
    bool SignInAfresh(const std::string& deleted) {
        return Press("OnTouchGoogle") && ReachTitle() && !Account().empty() && Account() != deleted;
    }
};

// One broken call must make no difference to the player. None is the undisturbed case that the
// others have to match.
TEST_F(SettingsOverABadNetwork, ADeletionWhoseReplyIsLostEndsAsADeliveredOne) {
    using enum FaultRelay::Fault;
    for (const auto fault : {None, CutBody, DropReply, FlipByte, ResetBefore, ServerError, Unavailable}) {
        SCOPED_TRACE(static_cast<int>(fault));
        ASSERT_TRUE(AskToDelete(fault));
        // Read before the reply has been handled; after that the id is empty.
        const std::string deleted = Account();
        EXPECT_TRUE(IsSignedOutAtTheTitle());
        // Each round deletes an account, so the next one needs a new one to delete.
        ASSERT_TRUE(SignInAfresh(deleted));
    }
}

// With every try spoilt the game cannot tell from the replies whether the account is gone. It must
// say so, then fetch the record once and act on what that shows.
TEST_F(SettingsOverABadNetwork, ADeletionWhoseEveryTryIsLostIsToldAndFoundOut) {
    using enum FaultRelay::Fault;
    enum class kEND { SignedOut, Stays, InUseElsewhere };
    // The counts of each case add up to four faults, 3 + 1, 2 + 2 and 4, enough to spoil every try
    // of one deletion. A reply cut short comes from a server that did the work, so in the first
    // case the account is gone although the last answer was an error.
    const struct {
        std::string_view what;
        Faults faults;
        bool isSignedInElsewhere;
        kEND end;
    } cases[] = {
        {"the server deleted it", {{CutBody, 3}, {ServerError, 1}}, false, kEND::SignedOut},
        {"the server never had it", {{ServerError, 2}, {Unavailable, 2}}, false, kEND::Stays},
        {"another device holds the account", {{CutBody, 4}}, true, kEND::InUseElsewhere},
    };
    ASSERT_FALSE(ToldMayNotBeDeleted().empty());
    for (const auto& [what, faults, isSignedInElsewhere, end] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(ReachTitle());
        const std::string account = Account();
        // Signs in to the same account from outside the game, which then no longer holds it. The
        // object itself is not needed afterwards.
        if (isSignedInElsewhere)
            (void)WirePlayer(ServerAddress(), Outside().script.games.localUserIdToken, Credential::kGoogle);
        ASSERT_TRUE(AskToDelete(faults));
        EXPECT_TRUE(ShowsText(ToldMayNotBeDeleted()));
        ASSERT_TRUE(Settle());
        // One fetch is enough to find out; more would mean that the game keeps asking.
        EXPECT_EQ(Fetches(), 1);

        switch (end) {
        case kEND::SignedOut:
            EXPECT_TRUE(IsSignedOutAtTheTitle());
            ASSERT_TRUE(SignInAfresh(account));
            break;
        case kEND::Stays:
            EXPECT_EQ(TopLayer(), "UISetting");
            EXPECT_EQ(Account(), account);
            EXPECT_GT(Held(kITEM_CASH), 0);
            // Nothing is left waiting: asked again, it is done.
            Press("OnTouchDropAccount");
            AnswerYes();
            EXPECT_TRUE(IsSignedOutAtTheTitle());
            ASSERT_TRUE(SignInAfresh(account));
            break;
        case kEND::InUseElsewhere:
            ASSERT_TRUE(Reach("UIPopUp"));
            EXPECT_TRUE(ShowsText(BundleText(999999)));
            EXPECT_EQ(Account(), account);
            // Ends the whole test, as this account is now held elsewhere. A case placed after this
            // one would not run.
            return;
        }
    }
}

// With 100 faults the deletion fails however often it is tried. After healing, the next call from
// the title has to bring the player to the state that a delivered reply would have given.
TEST_F(SettingsOverABadNetwork, ADeletionThatNeverGotAnAnswerIsFinishedByTheNextCall) {
    ASSERT_TRUE(AskToDelete(FaultRelay::Fault::CutBody, 100));
    const std::string deleted = Account();
    EXPECT_TRUE(ShowsText(ToldMayNotBeDeleted()));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(TopLayer(), "UISetting");
    EXPECT_FALSE(ShowsText(TextManager::Instance().GetLocalText(10028))) << "the deletion tells its failure itself";
    EXPECT_EQ(Fetches(), 1) << "the deletion is found out once";
    Relay().Heal();
    Back();
    Press("OnTouchStart");
    EXPECT_TRUE(IsSignedOutAtTheTitle());
    ASSERT_TRUE(SignInAfresh(deleted));

    // A deletion that never reached the server leaves the account to whoever signs in to it.
    ASSERT_TRUE(AskToDelete(FaultRelay::Fault::ResetBefore, 100) && Settle());
    Relay().Heal();
    (void)WirePlayer(ServerAddress(), Outside().script.games.localUserIdToken, Credential::kGoogle);
    Back();
    Press("OnTouchStart");
    ASSERT_TRUE(Reach("UIPopUp"));
    // The message shows that the account still exists and is held by the other sign-in, so the
    // lost request must not have deleted it later.
    EXPECT_TRUE(ShowsText(BundleText(999999)));
}

// When the games service turns the player down, the title is reached with nobody signed in. Reset
// and deletion then only play the lock sound, while linking still opens.
TEST_F(Settings, WithoutAPlayerThereIsNothingToResetOrDeleteButTheLinkOpens) {
    Outside().script.games.playerAccepts = false;
    ASSERT_TRUE(Reach("UITitle") && OpenSettings());
    EXPECT_TRUE(IsRefused("OnTouchReset"));
    EXPECT_TRUE(IsRefused("OnTouchDropAccount"));
    Press("OnTouchAccountLink");
    EXPECT_EQ(TopLayer(), "UIAccountLink");
}

TEST_F(Settings, AResetLeadsBackToThePrologueAndIsRefusedDuringAnEpisode) {
    ASSERT_TRUE(ReachLobby(101) && OpenSettings());
    const int gems = Held(kITEM_CASH);
    Press("OnTouchReset");
    AnswerNo();
    EXPECT_EQ(Player().STORY.SCENE_NUMBER, 2);
    // Kept as a string because the same text must be shown before the reset and be gone after it.
    const std::string mainEpisodeReward = BundleText(1520, 50);
    EXPECT_TRUE(ShowsText(mainEpisodeReward));

    Press("OnTouchReset");
    AnswerYes();
    ASSERT_TRUE(Reach("UILobby"));
    EXPECT_EQ(Player().STORY.SCENE_NUMBER, 0);
    // The reset starts the story over, scene 2 to scene 0, and counts a round, but leaves the gems
    // as they were.
    EXPECT_EQ(Player().STORY.ROUND, 1);
    EXPECT_EQ(Held(kITEM_CASH), gems);
    EXPECT_FALSE(ShowsText(mainEpisodeReward));

    // Starts an episode, since the reset that worked in the lobby must be refused from the
    // settings of a running story.
    Press("OnTouchEnterStory");
    ASSERT_TRUE(Reach("UIStoryOption") && OpenSettings("StorySetting"));
    EXPECT_TRUE(IsRefused("OnTouchReset"));
}

TEST_F(Settings, AnotherLanguageRestartsTheGameInIt) {
    ASSERT_TRUE(ReachLobby() && OpenSettings() && Press("OnTouchLanguage"));
    Wait(0.3f);
    // Thirteen languages, from 10072 to 10084, each have their title in the list.
    for (int title = 10072; title <= 10084; ++title)
        EXPECT_TRUE(ShowsText(BundleText(title))) << title;
    TapText("English");
    // Confirming the language already in use leaves the popup open and restarts nothing.
    Press("OnTouchConfirm");
    EXPECT_EQ(TopLayer(), "UILanguagePopup");

    // Only the last choice before confirming counts: German is picked and then replaced by Korean.
    TapText("Deutsch");
    TapText("한국어");
    Press("OnTouchConfirm");
    // The topic of the old language must be gone, not merely joined by the new one.
    EXPECT_EQ(Outside().script.backend.topics, Topics{"Korean"});
    ASSERT_TRUE(ReachTitle() && OpenSettings());
    EXPECT_EQ(Player().NAME, "Wren");
    EXPECT_TRUE(ShowsText("설정"));

    Press("OnTouchPrivacy");
    Press("OnTouchToS");
    EXPECT_EQ(Phone().openedLinks, std::vector{ServerAddress() + "/other/privacy.php"});
}

/// What an older version, or a hand, left in the preferences before the launch.
struct SavedPreferences {
    explicit SavedPreferences(const std::string& text) { EXPECT_TRUE(WriteFile(folder / "preferences.json", text)); }

    TempFolder folder;
};

// The order of the bases matters: SavedPreferences comes first, so the folder and its file exist
// before Settings starts the game on them, and they outlive it.
class UnknownSavedLanguage : private SavedPreferences, public Settings {
protected:
    UnknownSavedLanguage()
        : SavedPreferences(R"({"Quillmoor_Localization": "Klingon"})"),
          Settings({.dataFolder = folder.Path(), .locale = "de_DE"}) {}
};

// The stored language is unknown and the phone's locale is German, yet the game comes up in
// English.
TEST_F(UnknownSavedLanguage, GivesWayToTheDefaultRatherThanToBlankTexts) {
    ASSERT_TRUE(ReachLobby() && OpenSettings());
    EXPECT_TRUE(ShowsText("Settings"));
    ASSERT_TRUE(Press("OnTouchLanguage"));
    Wait(0.3f);
    TapText("English");
    Press("OnTouchConfirm");
    EXPECT_EQ(TopLayer(), "UILanguagePopup") << "English is already the language in use";
}

TEST_F(Settings, AnEpisodeLeftByARestartCanBePlayedAgain) {
    ASSERT_TRUE(ReachLobby() && Press("OnTouchEnterStory") && Reach("UIStoryOption"));
    Wait(3);
    // Signing out in the middle of an episode restarts the game. The story and its ad banner must
    // both have ended by the time the title is back.
    ASSERT_TRUE(OpenSettings("StorySetting") && Press("OnTouchSignOut") && AnswerYes());
    ASSERT_TRUE(Press("OnTouchGoogle") && ReachTitle());
    EXPECT_FALSE(StoryManager::Instance().IsPlay());
    EXPECT_FALSE(Outside().script.ads.isBannerVisible);

    ASSERT_TRUE(Press("OnTouchStart") && DismissGreetings() && Press("OnTouchEnterStory") && Reach("UIStoryOption"));
    // The episode was not finished, so it is offered again from the same INDEX.
    EXPECT_EQ(StoryManager::Instance().GetCurrentDirectionData()->INDEX, 101);
}

TEST_F(Settings, ThePrivacyQuestionNeedsAnAgeAndTakesNoConsentFromAChild) {
    ASSERT_TRUE(ReachTitle());
    GameManager& game = GameManager::Instance();
    // Opens the age list and returns where it stands at that moment, as a share of its whole
    // length.
    const auto openPicker = [&] {
        Press("OnTouchAge");
        Wait(0.3f);
        return game.GetObject<UIAgePopup>()->GetNode().GetInChildren<ScrollView>()->DragAmount();
    };

    // 16 is the youngest age here that may consent. Both rounds switch personalised ads on before
    // an age is given, so for 15 the consent already touched has to be withdrawn.
    for (const auto& [age, mayConsent] : {std::pair{16, true}, {15, false}}) {
        game.Push<UIPrivacyPopup>(kTEMPLATE_UI_POPUP_PRIVACY);
        Press("OnTouchPersonalAd");
        Press("OnTouchContinue");
        EXPECT_TRUE(ShowsText(LocalText(10060)));

        // Without a chosen age the list opens at 0.13, which by the formula below is the place of
        // 14: (14 - 1) / 100. The second round starts there too, although 16 was saved by the
        // first.
        EXPECT_NEAR(openPicker(), 0.13f, 0.001f);
        TapText(std::to_string(age));
        // Opened again, the list stands at the chosen age: 0.15 for 16 and 0.14 for 15.
        EXPECT_NEAR(openPicker(), (age - 1) / 100.f, 0.001f);
        Back();
        Press("OnTouchContinue");
        EXPECT_EQ(TopLayer(), "UITitle");
        EXPECT_EQ(Saved().AGE, age);
        EXPECT_EQ(Saved().IS_PERSONAL_AD, mayConsent);
        EXPECT_EQ(Saved().IS_DO_NOT_SELL, !mayConsent);
    }
}

/// Counts the scene's nodes, and how many are still alive of all the pictures that it has ever found on them.
class Census {
public:
    struct Count {
        int nodes = 0;
        std::size_t textures = 0;
    };

    // Adds the pictures now on the scene to those seen before, then drops the ones that have been
    // freed. What remains includes pictures that no node shows any more but something still holds.
    Count Take() {
        Count count;
        Scene::Current().Root().ForEach([&](Node& node) {
            ++count.nodes;
            if (const auto* widget = node.Get<TextureWidget>())
                m_Seen.insert(widget->GetTexture());
            if (const auto* sprite = node.Get<Sprite>())
                m_Seen.insert(sprite->GetAtlas());
        });
        // Also removes the empty entry left by widgets without a picture, since an empty weak
        // pointer counts as expired.
        std::erase_if(m_Seen, [](const auto& picture) { return picture.expired(); });
        count.textures = m_Seen.size();
        return count;
    }

private:
    // Weak pointers, so that counting keeps no picture alive. Ordering by owner stays valid after
    // a picture is freed and gives each picture one entry.
    std::set<std::weak_ptr<Asset>, std::owner_less<>> m_Seen;
};

TEST_F(Settings, TwentySoftRestartsLeaveNoMoreNodesOrTexturesThanOne) {
    ASSERT_TRUE(ReachLobby(101));
    Census census;
    std::vector<Census::Count> counts;
    for (int i = 0; i < 20; ++i) {
        // By turns from a layer's button and from a pooled message box's.
        ASSERT_TRUE(OpenSettings());
        // The count is dropped on purpose: this call only notes the pictures of the open settings,
        // so that one of them surviving the restart is counted below.
        census.Take();
        if (i % 2 == 0) {
            ASSERT_TRUE(Press("OnTouchSignOut") && AnswerYes() && Press("OnTouchGoogle"));
        } else {
            ASSERT_TRUE(Press("OnTouchLanguage") && Press("1") && Press("OnTouchConfirm"));
        }
        ASSERT_TRUE(ReachTitle() && Press("OnTouchStart") && DismissGreetings());
        Wait(2);
        counts.push_back(census.Take());
    }
    // The first count was taken after one restart, so whatever a single restart leaves is allowed,
    // but growth from one to the next is not.
    for (const Census::Count& count : counts) {
        EXPECT_LE(count.nodes, counts.front().nodes);
        EXPECT_LE(count.textures, counts.front().textures);
    }
}

} // namespace
