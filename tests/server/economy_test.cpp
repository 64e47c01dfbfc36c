/*
 * Runs the shop, mail, wardrobe, daily and mission calls against the small game and checks gems,
 * items, mails and refusal codes. Accepted calls build up the player's state and Refused checks
 * that a forbidden one leaves it alone, so the order of calls within a test matters. Time passes
 * when a test sets server.now; LOCAL_DT is the player's own wall clock and may differ from it.
 */
#include "server_fixture.h"

using Economy = ServerTest;

TEST_F(Economy, RefusesWhatTheRulesDoNotAllow) {
    // The two purchases set up cases below: 40 gems are left, too few for row 316 at 60, and row
    // 310 reaches its limit.
    Buy(316);
    Buy(310);
    const std::tuple<Error, const char*, int, std::string> cases[] = {
        {Error::NotEnough, "shop", 1, Index(316)},
        {Error::UnknownIndex, "shop", 1, Index(-1)},
        {Error::LimitReached, "shop", 1, Index(310)},
        {Error::NotOnOffer, "shop", 1, Index(312)},
        {Error::NotOnOffer, "shop", 1, Index(313)},
        {Error::NotOnOffer, "shop", 1, Index(322)},
        {Error::NotEnough, "shop", 2, R"("ITEM_CODE":401)"},
        {Error::BadValue, "shop", 4, R"("REWARD":-5)"},
        {Error::BadValue, "shop", 4, R"("REWARD":2000000000)"},
        {Error::NotEnough, "user", 3, ""},
        {Error::NotEnough, "user", 7, ""},
        {Error::NotEnough, "user", 4, R"("CHAR_INDEX":1,"CLOTHES_INDEX":401)"},
        {Error::BadValue, "user", 4, R"("CHAR_INDEX":1,"CLOTHES_INDEX":405)"},
        {Error::ConditionNotMet, "user", 5, R"("TYPE":"Illust","INDEX":120,"SNS_TYPE":"Twitter")"},
        {Error::UnknownIndex, "user", 15, R"("CHAR_INDEX":9)"},
        {Error::OutOfOrder, "user", 12, R"("INDEX":2,"AD":0)"},
        {Error::BadValue, "story", 6, R"("NAME":"  ")"},
        {Error::BadValue, "story", 6, R"("NAME":"a\nb")"},
        {Error::UnknownIndex, "mail", 1, R"("MAIL_ID":"99")"},
        {Error::OutOfOrder, "mail", 3, R"("MAIL_ID":"1")"},
        {Error::ConditionNotMet, "onUpdateUserData", 0, R"("MAIL":{"1":null})"},
    };
    for (const auto& [code, function, apiType, keys] : cases)
        Refused(code, function, apiType, keys);
}

TEST_F(Economy, GoodsComeAsTheLastMailAndKeepsakesAtOnce) {
    // Mail 1 is the welcome, 2 the circular that falls due after a day, and 3 the purchase, which
    // must come last for BuyAndCollect to find it.
    server.now += kDay;
    Json reply = Buy(316);
    EXPECT_EQ(reply["ITEM"].size(), 1u);
    EXPECT_EQ(reply["ITEM"]["200"]["QTY"], 40);
    ASSERT_EQ(reply["MAIL"].size(), 2u) << "a circular fell due with this request";
    EXPECT_EQ(reply["MAIL"].back()["SHOP_INDEX"], "316");

    reply = Accepted("mail", 2, R"("MAIL_ID":"3")");
    EXPECT_EQ(reply["OBTAIN_ITEM"]["211"]["QTY"], 4);
    EXPECT_EQ(reply["OBTAIN_ITEM"], reply["ITEM"]);
    // Taking the same mail again is accepted but adds nothing.
    Accepted("mail", 2, R"("MAIL_ID":"3")");
    EXPECT_EQ(player.Held(211), 4);
    Accepted("mail", 1);
    EXPECT_EQ(Accepted("mail", 3)["MAIL"], Json::parse(R"({"3":null})")) << "the others still hold rewards";

    EXPECT_FALSE(Buy(401).contains("MAIL"));
    Refused(Error::LimitReached, "shop", 1, Index(401));
    Accepted("user", 4, R"("CHAR_INDEX":1,"CLOTHES_INDEX":401)");
    // Costume 401 is being worn when this call gives it up, so the character goes back to 400.
    EXPECT_EQ(Accepted("shop", 2, R"("ITEM_CODE":401)")["CLOTHES"]["CHAR_1"]["COSTUME"], 400);
    EXPECT_EQ(player.Held(200), 29);
}

TEST_F(Economy, ASelectBoxGivesOnlyWhatCouldBeChosen) {
    const auto picks = [](const std::string& entries) { return R"("SELECTED_ITEM":{"1":{)" + entries + "}}"; };
    Refused(Error::BadValue, "mail", 2);
    // The last entry pairs 3 with -1: the sum of 2 must not hide the negative quantity.
    for (const char* entries :
         {R"("0":{"ITEM_CODE":500,"QTY":1})", R"("0":{"ITEM_CODE":500,"QTY":3})", R"("0":{"ITEM_CODE":200,"QTY":2})",
          R"("0":{"ITEM_CODE":500,"QTY":3},"1":{"ITEM_CODE":500,"QTY":-1})"})
        Refused(Error::BadValue, "mail", 2, picks(entries));

    Json reply = Accepted("mail", 2, picks(R"("0":{"ITEM_CODE":3,"QTY":4},"1":{"ITEM_CODE":503,"QTY":2})"));
    EXPECT_EQ(reply["ITEM"]["503"]["QTY"], 2);
    EXPECT_EQ(reply["STORY"]["FAVOR"]["3"]["QTY"], 4);
    EXPECT_FALSE(reply["ITEM"].contains("850"));
}

TEST_F(Economy, RandomBoxesFollowTheirWeights) {
    BuyAndCollect(321);
    EXPECT_EQ(player.Held(500) + player.Held(503), 1000);
    // 503 should come up about once in ten. Over 1000 draws the standard deviation is about 9.5,
    // so a margin of 40 is over four of them and a chance failure is rare.
    EXPECT_NEAR(player.Held(503), 100, 40);
    EXPECT_EQ(player.Held(600) + player.Held(860), 0);
}

TEST_F(Economy, ThePuzzlePaysOnceAndAnExchangeTakesOnlySparePieces) {
    BuyAndCollect(320);
    Accepted("user", 7);
    EXPECT_EQ(player.Held(200), 109);
    Refused(Error::NotEnough, "user", 7);
    // The puzzle still pays after the exchange, so the exchange must have left the pieces it
    // needs. A second claim is accepted but brings no mail.
    EXPECT_EQ(Accepted("user", 3)["MAIL"].back()["TYPE"], 10);
    EXPECT_FALSE(Accepted("user", 3).contains("MAIL"));
}

TEST_F(Economy, DailyLimitsLiftAtThePlayersMidnight) {
    Accepted("user", 12, R"("INDEX":1,"AD":1)");
    Accepted("user", 12, R"("INDEX":1,"AD":1)");
    Buy(320);
    Accepted("shop", 3);
    Refused(Error::TooEarly, "shop", 3);
    server.now += 30 * kSecond;
    Accepted("shop", 3);
    server.now += 4 * kHour;
    // Two calls were accepted 30 seconds apart; hours later it is the day's limit, no longer the
    // wait, that refuses a third.
    Refused(Error::LimitReached, "shop", 3);
    Refused(Error::LimitReached, "shop", 1, Index(320));
    EXPECT_EQ(player.Held(200), 100 + 60 - 2 + 10);

    // The server's clock stands still here. Nine hours ahead, the player's date is already the
    // next one, which resets the ad counter, counts a second day and lifts the limit of row 320.
    const std::string eastern = Format(R"(,"LOCAL_DT":"{0}")", server.now + 9 * kHour);
    Json reply = Accepted("user", 12, R"("INDEX":2,"AD":0)" + eastern);
    EXPECT_EQ(reply["AD"], Json::parse(R"({"SHOP_AD_EDDT":0,"SHOP_AD_COUNT":0})"));
    EXPECT_EQ(reply["ATTENDANCE"]["COUNT"], 2);
    Buy(320);

    // Neither dropping the eastern clock nor sending a date in the far future adds a day.
    Accepted("user", 12, R"("INDEX":2,"AD":0)");
    Accepted("user", 12, R"("INDEX":2,"AD":0,"LOCAL_DT":"9000000000000000000")");
    EXPECT_EQ(player.Fetch()["ATTENDANCE"]["COUNT"], 2) << "changing time zones wins no more days";
}

TEST_F(Economy, DatedOffersAndMailKeepToTheirTimes) {
    Play({100});
    Buy(322);
    server.now += kHour + 1;
    Refused(Error::NotOnOffer, "shop", 1, Index(322));

    // Set from the start, not added to the hour above, so exactly one day has passed. The client
    // eight hours behind is sent two mails, while the record holds three.
    server.now = SmallGameServer::kStart + kDay;
    const std::string western = Format(R"("LOCAL_DT":"{0}")", server.now - 8 * kHour);
    EXPECT_EQ(Accepted("user", 1, western)["MAIL"].size(), 2u) << "its wall clock would find the circular early";
    EXPECT_EQ(player.Fetch()["MAIL"].size(), 3u);
    server.now += kDay + 1;
    Refused(Error::NotOnOffer, "mail", 2, R"("MAIL_ID":"3")");
    // A client may drop a mail that has run out, but the ITEM it sends along is ignored: the gems
    // stay at 99.
    Json reply = Accepted("onUpdateUserData", 0, R"("MAIL":{"3":null},"ITEM":{"200":{"QTY":9999}})");
    EXPECT_EQ(reply["MAIL"], Json::parse(R"({"3":null})"));
    EXPECT_EQ(player.Held(200), 99);
}

TEST_F(Economy, AMissionTakesItsTimeUnlessShortened) {
    const int first = player.Fetch()["MISSION"]["INDEX"];
    // Missions are numbered 1 and 2, so this gives the one that is not on offer.
    const int other = 3 - first;
    Refused(Error::OutOfOrder, "mission", 4);
    Refused(Error::OutOfOrder, "mission", 3, R"("AD":false)");
    Refused(Error::OutOfOrder, "mission", 1, Index(other));
    Refused(Error::OutOfOrder, "mission", 5, Index(other));
    EXPECT_EQ(Accepted("mission", 2, R"("AD":true)")["MISSION"]["INDEX"], other);
    Refused(Error::TooEarly, "mission", 2, R"("AD":true)");
    EXPECT_EQ(Accepted("mission", 2, R"("AD":false)")["MISSION"]["INDEX"], first);

    Accepted("mission", 1, Index(first));
    Refused(Error::OutOfOrder, "mission", 2, R"("AD":false)");
    Accepted("mission", 3, R"("AD":true)");
    Refused(Error::TooEarly, "mission", 3, R"("AD":true)");
    EXPECT_EQ(Accepted("mission", 3, R"("AD":false)")["MISSION"]["EDDT"], server.now + 300 * kSecond);
    EXPECT_EQ(player.Held(200), 90);

    server.now += 290 * kSecond;
    Refused(Error::TooEarly, "mission", 4);
    server.now += 10 * kSecond;
    const std::int64_t seen = player.Fetch()["DT"];
    // The record that the client last saw, and the moment of the tap.
    const auto tap = [&] { return Format(R"("DT":"{0}","LOCAL_DT":"{1}")", seen, server.now.load()); };
    const Json reply = Accepted("mission", 4, tap());
    EXPECT_EQ(reply["MISSION"]["EDDT"], 0);
    EXPECT_EQ(reply["MISSION"]["INDEX"], other);
    EXPECT_EQ(Accepted("user", 1, tap())["MISSION"]["EDDT"], 0) << "the record, fetched in place of the lost reply";
    // A second later the repeated tap is a new request, but its DT still names the record before
    // the finish, so the same reward is shown again without being paid again.
    server.now += kSecond;
    EXPECT_EQ(Accepted("mission", 4, tap())["OBTAIN_ITEM"], reply["OBTAIN_ITEM"]) << "sent again after a lost reply";
    EXPECT_EQ(player.Held(201), 4);
    Refused(Error::OutOfOrder, "mission", 4);

    Accepted("mission", 2, R"("AD":false)");
    Refused(Error::OutOfOrder, "mission", 4);
    server.now += kSecond;
    Refused(Error::OutOfOrder, "mission", 4, tap()); // a change came after the finish
}
