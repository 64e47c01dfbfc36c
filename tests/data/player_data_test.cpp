/*
 * Feeds made-up records and replies into the data layer and checks what the rest of the game would
 * read from it. SetPlayer starts a record and Merge lays a later reply over it; the expectations
 * then read the record, the answers worked out from it and the tables, or the notifications.
 * TakeHeard empties the log, so each call covers only what happened since the one before. The last
 * tests cover the configuration, the reminders and the notification permission.
 */
#include "data/push_manager.h"
#include "data/upward.h"
#include "data_fixture.h"
#include "framework/text/localization_settings.h"
#include "framework/util/enum_extension.h"

using namespace Quillmoor;

using PlayerData = ScriptedDataTest;

namespace {

// Keeps the order of the rows, so comparing with its result checks their order as well.
template <class Row>
std::vector<int> Indexes(const std::vector<const Row*>& rows) {
    std::vector<int> indexes;
    for (const Row* row : rows)
        indexes.push_back(row->INDEX);
    return indexes;
}

} // namespace

TEST(Constants, EveryCurrencyAndShopRowGoesByItsName) {
    // The counts have to be raised when a member is added to either enum.
    EXPECT_EQ(EnumMembers<kITEM>().size(), 4u);
    EXPECT_EQ(EnumMembers<kSHOP_TYPE>().size(), 16u);
    for (const auto& [value, name] : {std::pair{Enum(kITEM::Gem), "Gem"},
                                      {Enum(kITEM::Ticket), "Ticket"},
                                      {Enum(kSHOP_TYPE::RemoveAd), "RemoveAd"},
                                      {Enum(kSHOP_TYPE::Hint30), "Hint30"}}) {
        EXPECT_EQ(value.name, name) << value.value;
    }
    EXPECT_TRUE(EnumExtension::IsDefined<kITEM>(200));
    EXPECT_FALSE(EnumExtension::IsDefined<kITEM>(203));
    EXPECT_EQ(EnumExtension::Parse<kSHOP_TYPE>(std::string_view("Gems1010")), kSHOP_TYPE::Gems1010);
}

TEST_F(PlayerData, EachStoryListMergesByItsOwnRule) {
    SetPlayer(
        R"({"STORY":{"GIFT":{"2":{"500":0},"3":{}},"FAVOR":{"2":{"QTY":5}},"CRITICAL":{"12":false,"13":"TRUE","14":3},
        "CLEAR":{"5":{"ROUND":1,"SELECT":{"31":0,"DT":0}},"6":{"SELECT":[1]},"x":{}},"PURCHASE_STORY":{"7":0},"SCENE_NUMBER":4}})");
    Merge(
        R"({"STORY":{"GIFT":{"2":{"500":0,"503":0}},"FAVOR":{},"CRITICAL":{"12":true},"CLEAR":{"5":{"DT":9}},"PURCHASE_STORY":null}})");
    // This reference is read again after the next merge, so a merge has to change the story in
    // place.
    const StoryData& story = *Data().UserStoryData();
    // Character 3 has no gifts and gets no entry. The repeated 500 is listed once.
    EXPECT_EQ(RecordToText(story.GIFT), R"([{"CHAR_CODE":2,"ITEM":[500,503]}])");
    // 12 stays at 0 although the merge says true, the text TRUE counts as 1, and the number given
    // for 14 makes no entry.
    EXPECT_EQ(RecordToText(story.CRITICAL), R"([{"INDEX":12,"QTY":0},{"INDEX":13,"QTY":1}])");
    // The merge names only DT for 5, so its ROUND and SELECT stay. The DT inside SELECT is not
    // taken for a choice, 6 has an array where an object belongs and gets no choices, and the key
    // x is dropped.
    EXPECT_EQ(RecordToText(story.CLEAR),
              R"([{"INDEX":5,"ROUND":1,"DT":9,"SELECT":[31]},{"INDEX":6,"ROUND":0,"DT":0,"SELECT":[]}])");
    EXPECT_EQ(Data().GetFavor(2), 5);
    EXPECT_TRUE(Data().HasPurchaseStory(7));

    // Null empties these four lists, while the null for PURCHASE_STORY above left 7 purchased.
    // What a reply leaves out, such as SCENE_NUMBER, keeps its value.
    Merge(R"({"STORY":{"GIFT":null,"FAVOR":null,"CRITICAL":null,"CLEAR":null}})");
    EXPECT_TRUE(story.GIFT.empty() && story.FAVOR.empty() && story.CRITICAL.empty() && story.CLEAR.empty());
    EXPECT_EQ(story.SCENE_NUMBER, 4);
}

TEST_F(PlayerData, EntriesKeepTheirKeysAndTheTopBarHearsOfChanges) {
    SetPlayer(R"({"ITEM":{"200":{"QTY":100}},"MISSION":{"INDEX":2,"EDDT":5},"MAIL":{"77":{},"8000000000":{}}})");
    EXPECT_EQ(TakeHeard(), "CheckNewMail");
    // The gain is the reply's total less what is held, 150 - 100 = 50, so it has to be worked out
    // before the reply is merged. Asking does not change the record: 200 still stands at 100
    // below.
    EXPECT_EQ(Data().ParseToObtainItem(ParseJson(R"({"200":{"QTY":150}})").get()).front().QTY, 50);

    Merge(R"({"MAIL":{"77":null},"ITEM":{"211":{"QTY":1},"500":{"QTY":1},"200":{"DT":3}},"MISSION":{"EDDT":0},
        "CLOTHES":{"CHAR_3":{"COSTUME":411},"CHAR_2":{"COSTUME":0}},"SHARE":{"CLOTHES":{"4":{}},"ILLUST":{"4":{"TYPE":0}}}})");
    EXPECT_EQ(TakeHeard(), "UpdateTicket UpdateCash CheckNewMail");
    EXPECT_EQ(Data().GetItemQty(200), 100);
    EXPECT_EQ(Data().GetItemQty(211), 1);
    ASSERT_EQ(Data().UserMailData().size(), 1u);
    // This id does not fit in 32 bits.
    EXPECT_EQ(Data().GetLastMailData()->MAIL_ID, 8'000'000'000);
    EXPECT_EQ(RecordToText(Data().UserMissionData()), R"({"INDEX":2,"EDDT":0,"AD_EDDT":0})");
    EXPECT_EQ(Data().GetUserCostumeState(3), 411);
    // A stored costume of 0 is not handed back as it is; character 2 answers with 405.
    EXPECT_EQ(Data().GetUserCostumeState(2), 405);
    // Key 4 appears under both CLOTHES and ILLUST and gives two entries, so the key alone does not
    // identify a share.
    ASSERT_EQ(Data().UserData()->SHARE.size(), 2u);
    EXPECT_EQ(Data().UserData()->SHARE[1].TYPE, UserShareData::kTYPE::Illust);
}

TEST_F(PlayerData, WithoutAPlayerThereAreNoAnswersAndNoMerges) {
    Merge(R"({"NAME":"x","ITEM":{"200":{"QTY":9}},"MAIL":{"1":{}},"STORY":{"ROUND":1},"CLOTHES":{"CHAR_1":{}}})");
    // The ending has no conditions to fail, so its refusal comes from the missing player.
    const DirectionData ending{.TYPE = DirectionData::kTYPE::Ending};
    EXPECT_FALSE(Data().UserData() || Data().HasItemQty(200, 1, true) || Data().IsValidAttendance() ||
                 Data().IsNewMail() || Data().IsEndingCondition(&ending) || Data().GetCurrentMissionData());
    EXPECT_EQ(Data().GetRemainMissionSeconds(), 0);
    // The shortage above was asked about with the shop allowed, yet without a player the shop does
    // not open and nothing is heard.
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(PlayerData, AShortageOpensTheShopWithAToast) {
    SetPlayer(R"({"ITEM":{"200":{"QTY":30}}})");
    EXPECT_TRUE(Data().HasItemQty(200, 30, true));
    // With false as the last argument a shortage is only reported, and the shop stays closed.
    EXPECT_FALSE(Data().HasItemQty(200, 31, false));
    EXPECT_FALSE(Layers().HasKey<UIShop>());
    EXPECT_FALSE(Data().HasItemQty({200, 31}, true));
    EXPECT_EQ(TakeHeard(), "ShowPackage");
    Wait(0.5f);
    EXPECT_TRUE(ShowsText("Too few gems"));
}

TEST_F(PlayerData, ConditionsAndGiftsReadTheRecordAndTheTables) {
    using Need = IfData::kTYPE;
    using Gift = DataManager::kGIFT_STATE;
    SetPlayer(R"({"ITEM":{"401":{"QTY":1},"700":{"QTY":3},"701":{"QTY":0}},
        "STORY":{"ROUND":1,"CLEAR":{"100":{}},"FAVOR":{"2":{"QTY":10}},"GIFT":{"2":{"500":0}}}})");
    // Every need in a list must hold: favor 10 meets 10 but not 11, and then the cleared story 100
    // does not help. Clothes follow two rules: 401, which is among the items, passes only as an
    // ending, and 400, which is not, only as an episode. A need of an unknown kind fails both
    // ways.
    const std::tuple<std::vector<IfData>, bool, bool> episodeAndEnding[] = {
        {{}, true, true},
        {{{Need::Story, 100}, {Need::Favor, 2, 10}}, true, true},
        {{{Need::Story, 100}, {Need::Favor, 2, 11}}, false, false},
        {{{Need::Story, 101}}, false, false},
        {{{Need::Clothes, 401, 1}}, false, true},
        {{{Need::Clothes, 400, 1}}, true, false},
        {{{Need::Character, 2}}, true, false},
        {{{Need{9}, 2}}, false, false},
    };
    for (const auto& [needs, asEpisode, asEnding] : episodeAndEnding) {
        const DirectionData row{.TYPE = DirectionData::kTYPE::Hidden, .IF = needs};
        EXPECT_EQ(row.IsCondition(), asEpisode) << RecordToText(needs);
        EXPECT_EQ(Data().IsEndingCondition(&row), asEnding) << RecordToText(needs);
    }

    EXPECT_EQ(Data().IsUsableGiftItem(500, 2), Gift::Duplicate);
    // None of these gifts is among the player's items, so Usable says nothing about whether one is
    // in stock.
    EXPECT_EQ(Data().IsUsableGiftItem(500, 3), Gift::Usable);
    EXPECT_EQ(Data().IsUsableGiftItem(503, 3), Gift::InvalidTarget);
    EXPECT_EQ(Data().IsUsableGiftItem(999, 2), Gift::InvalidItem);
    // 701 with a quantity of 0 does not count as held. Of the three pieces of 700 one is kept,
    // which leaves two duplicates.
    EXPECT_EQ(Data().GetUserItems(ItemData::kTYPE::Puzzle).size(), 1u);
    EXPECT_EQ(Data().GetDuplicatePuzzlePieceQty(), 2);

    // 325 comes before 316, so the shop's order is not that of the indexes.
    EXPECT_EQ(Indexes(Tables().GetShopDatas(ShopData::kTAB::Item)), std::vector({325, 316}));
    EXPECT_EQ(Indexes(Tables().GetShopDatas(ShopData::kTAB::Package)), std::vector({320}));
    EXPECT_EQ(Indexes(Tables().GetCharacterDatas()), std::vector({2, 3}));
    EXPECT_EQ(Tables().GetIllustFileName(121), "ending_2");
    EXPECT_EQ(Tables().PickMission(1), 2);
    EXPECT_TRUE(Data().GetCurrentMissionData()) << "a player without one is dealt one";
    EXPECT_FALSE(Tables().GetCurrencySaleData());
}

TEST_F(PlayerData, CountdownsAreWholeSecondsOnTheServersClock) {
    SetPlayer(R"({"SERVER":{"DT":20000},"MISSION":{"EDDT":21500},"STORY":{"CLEAR":{"100":{"DT":10000}}}})");
    // 21500 - 20000 is 1500 milliseconds, cut to 1 second. At 23000 below it is -1500, which is
    // cut towards zero to -1.
    EXPECT_EQ(Data().GetRemainMissionSeconds(), 1);
    // The story was cleared at 10000, ten seconds ago, which leaves 3590 of 3600 seconds.
    EXPECT_EQ(Data().GetStoryPackagePurchasableDT(322), 3590);
    EXPECT_EQ(Data().GetStoryPackagePurchasableDT(323), -1);
    Merge(R"({"SERVER":{"DT":23000}})");
    EXPECT_EQ(Data().GetRemainMissionSeconds(), -1);
    // Once REVIEW_VERSION equals the build's own version, the row that answered -1 above is
    // offered for a full day.
    Data().ServerData()->REVIEW_VERSION = Constants::kVERSION;
    EXPECT_EQ(Data().GetStoryPackagePurchasableDT(323), 86400);
}

TEST_F(PlayerData, TheConfigurationAndMailFollowTheBuildAndTheLanguage) {
    LocalizationSettings::Instance().SetLanguage("Korean");
    Data().SetServerData(*ParseJson(R"({"DT":5,"NOTICE":{"English":{"a":{}},"Korean":{"z":{"ORDER_BY_ASC":2},"a":{}}},
        "PLATFORM":{"AOS":{"URL":"store","VERSION":{"c":{"VERSION_CODE":5,"BUNDLE_VERSION":1},
        "b":{"VERSION_CODE":6,"BUNDLE_VERSION":2,"STATE":"Test"},"a":{"VERSION_CODE":6,"BUNDLE_VERSION":3}}}}})"));
    const ServerData& configuration = *Data().ServerData();
    // Bundle version 2 belongs to entry b, which is preferred to a although both have version code
    // 6.
    EXPECT_EQ(std::tuple(configuration.DT, configuration.URL, configuration.VERSION.BUNDLE_VERSION),
              std::tuple(5, "store", 2));
    ASSERT_EQ(configuration.NOTICE.size(), 2u);
    EXPECT_EQ(configuration.NOTICE[0].ORDER_BY_ASC, 2);

    MailData mail{.LOCALIZATION = {{"German", "Hallo"}, {"Korean", "안녕"}}, .SHOP_INDEX = "318"};
    EXPECT_EQ(mail.GetTitle(), "안녕");
    LocalizationSettings::Instance().SetLanguage("Japanese");
    // There is no Japanese title, so the first entry stands in.
    EXPECT_EQ(mail.GetTitle(), "Hallo");
    mail.TYPE = MailData::kTYPE::InApp;
    // This type passes over LOCALIZATION: the title is text 7000, and text 7001 has its
    // placeholder filled with Kit, text 318.
    EXPECT_EQ(mail.GetTitle() + ": " + mail.GetMessage(), "Parcel: Here is Kit");
}

TEST_F(PlayerData, RemindersExistOnlyWhileTheGameIsAway) {
    PushManager::Instance().Initialization();
    // Losing focus schedules the reminders and regaining it clears them, so they are read in
    // between.
    const auto whileAway = [&] {
        SetFocus(false);
        std::string delays;
        for (const auto& [id, scheduled] : Phone().notifications)
            delays += Format("{0}:{1} ", id, scheduled.delaySeconds);
        SetFocus(true);
        EXPECT_TRUE(Phone().notifications.empty());
        return delays;
    };
    EXPECT_EQ(whileAway(), "");
    SetPlayer("{}");
    EXPECT_EQ(whileAway(), "1:10800 2:86400 3:259200 ");
    Merge(R"({"SERVER":{"DT":1000},"MISSION":{"EDDT":91500}})");
    // 91500 - 1000 is 90500 milliseconds, so reminder 0 is due in 90 whole seconds. The other
    // three wait 3 hours, 1 day and 3 days whatever the mission does.
    EXPECT_EQ(whileAway(), "0:90 1:10800 2:86400 3:259200 ");
    Data().SettingData().PUSH = false;
    EXPECT_EQ(whileAway(), "");
}

TEST_F(PlayerData, ThePermissionIsAskedForOnlyWhenItIsNeeded) {
    const auto ask = [&](int apiLevel, PermissionAnswer answer) {
        Phone().apiLevel = apiLevel;
        Phone().permissionAnswer = answer;
        std::string outcome;
        PushManager::Instance().RequestPushPermissionAndroid([&] { outcome += "yes"; }, [&] { outcome += "no"; },
                                                             [&] { outcome += "never"; });
        // The callbacks write to a local string of this call, so the answer has to arrive within
        // these two frames.
        Frames(2);
        return outcome;
    };
    // Android asks for this permission at run time only from API level 33, so at 32 the phone's
    // refusal is never consulted.
    EXPECT_EQ(ask(32, PermissionAnswer::Denied), "yes");
    EXPECT_EQ(ask(33, PermissionAnswer::Denied), "no");
    EXPECT_EQ(ask(33, PermissionAnswer::DeniedForGood), "never");
    EXPECT_EQ(ask(33, PermissionAnswer::Granted), "yes");
    // The permission was granted just before, so there is no new question and the phone's refusal
    // has no effect. This has to stay after the granted case.
    EXPECT_EQ(ask(33, PermissionAnswer::Denied), "yes");
}
