/*
 * Runs the story calls against the small game: starting and clearing episodes, choices, gifts,
 * endings, rewards and the player's name. Play starts an episode and then clears it; tests that
 * skip the start or go out of turn check what the order and the conditions demand. The DT a client
 * sends tells which record it last saw, and two tests send an old one to stand for a lost reply.
 */
#include "server_fixture.h"

using StoryRules = ServerTest;

TEST_F(StoryRules, EpisodesComeInOrderAndOnTheirConditions) {
    Refused(Error::UnknownIndex, "story", 12, Index(999));
    Refused(Error::OutOfOrder, "story", 12, Index(101));
    Refused(Error::OutOfOrder, "story", 11, Index(120));
    Refused(Error::OutOfOrder, "story", 9, R"("NEXT_SCENE_NUMBER":30)");
    Refused(Error::OutOfOrder, "story", 11, Index(130));
    Refused(Error::ConditionNotMet, "story", 12, Index(140));

    Play({100, 101});
    // Holding costume 401 is not enough for episode 103; it has to be worn, hence the refusal
    // between the purchase and user call 4.
    Buy(401);
    Refused(Error::ConditionNotMet, "story", 12, Index(103));
    Accepted("user", 4, R"("CHAR_INDEX":1,"CLOTHES_INDEX":401)");
    EXPECT_EQ(Play({103})["STORY"]["CRITICAL"]["103"], true);

    // Episode 106 has to be started before it can be cleared. The start is recorded under
    // PURCHASE_STORY, so the second one, inside Play, costs nothing.
    Refused(Error::OutOfOrder, "story", 11, Index(106));
    EXPECT_EQ(Accepted("story", 12, Index(106))["STORY"]["PURCHASE_STORY"]["106"]["INDEX"], 106);
    Play({106});
    EXPECT_EQ(player.Held(211), 0) << "the second start is free";
    Refused(Error::ConditionNotMet, "story", 12, Index(121));
    Accepted("story", 12, Index(101));
    EXPECT_EQ(player.Fetch()["STORY"]["SCENE_NUMBER"], 30) << "a replay leaves the story where it is";
}

TEST_F(StoryRules, AnEndingBeginsANewRoundAndPaysOnce) {
    // Set before the first round so that the check at the end can show the name outliving both
    // resets.
    Accepted("story", 6, R"("NAME":"Wren")");
    Play({100, 101});
    Accepted("story", 2, R"("ITEM_CODE":503,"CHARACTER_INDEX":2)");
    EXPECT_EQ(Play({104})["STORY"]["CRITICAL"]["104"], false);
    Accepted("story", 9, R"("NEXT_SCENE_NUMBER":30)");

    Json story = Play({120})["STORY"];
    // The ending closes round 0, under which its clear is filed, and opens round 1 at scene 0.
    EXPECT_EQ(story["ROUND"], 1);
    EXPECT_EQ(story["SCENE_NUMBER"], 0);
    EXPECT_EQ(story["CLEAR"]["120"]["ROUND"], 0);
    // The reply must name these keys with a null value; at throws if one is absent.
    for (const char* emptied : {"CRITICAL", "FAVOR", "GIFT"})
        EXPECT_TRUE(story.at(emptied).is_null()) << emptied;

    Accepted("story", 11, Index(120));
    EXPECT_EQ(player.Held(200), 150);
    EXPECT_FALSE(Play({100})["OBTAIN_ITEM"].contains("800")) << "the gallery picture is held already";
    story = Accepted("story", 7)["STORY"];
    EXPECT_EQ(story["ROUND"], 2);
    EXPECT_TRUE(story.at("CRITICAL").is_null());
    EXPECT_EQ(player.Fetch()["NAME"], "Wren");
}

TEST_F(StoryRules, AChoiceGivesItemsAtOnceAndFavourAtTheClear) {
    Json reply = Accepted("story", 4, Index(11));
    EXPECT_EQ(reply["STORY"], Json::parse(R"({"SELECT_REWARD":{
        "0":{"ITEM_CODE":2,"QTY":5,"TYPE":1},"1":{"ITEM_CODE":500,"QTY":1,"TYPE":2}}})"));
    // Choice 11 first lists favour for character 2 and item 500. Choosing again lists the favour
    // alone, and 500 stays at one.
    EXPECT_EQ(Accepted("story", 4, Index(11))["STORY"]["SELECT_REWARD"].size(), 1u) << "the item comes once a round";
    EXPECT_EQ(player.Held(500), 1);

    Refused(Error::ConditionNotMet, "story", 4, Index(12));
    Refused(Error::ConditionNotMet, "story", 11, Index(100) + R"(,"SELECT":{"11":"1","21":"1"})");
    EXPECT_EQ(Accepted("story", 3, Index(12))["STORY"]["PURCHASE_SELECT"]["12"]["INDEX"], 12);
    Accepted("story", 3, Index(12));
    Buy(600);
    EXPECT_EQ(player.Held(200), 85);

    // Choice 11 was made twice, yet its favour of 5 is added once, at the clear. The DT among the
    // choices is passed over, and item 600 is not used up.
    reply = Accepted("story", 11, Index(100) + R"(,"SELECT":{"11":"1","12":"1","21":"1","DT":"1"})");
    EXPECT_EQ(reply["STORY"]["FAVOR"], Json::parse(R"({"2":{"INDEX":2,"QTY":5},"3":{"INDEX":3,"QTY":2}})"));
    EXPECT_EQ(player.Held(600), 1);
}

TEST_F(StoryRules, AGiftIsTakenOnceByTheRightCharacterAndOpensEpisodes) {
    Accepted("story", 4, Index(11));
    Refused(Error::ConditionNotMet, "story", 2, R"("ITEM_CODE":500,"CHARACTER_INDEX":2)");
    Play({100, 101});
    Refused(Error::BadValue, "story", 2, R"("ITEM_CODE":503,"CHARACTER_INDEX":3)");
    Refused(Error::BadValue, "story", 2, R"("ITEM_CODE":200,"CHARACTER_INDEX":2)");
    // Uses up the single 500 that choice 11 gave, so the same gift to character 2 then fails for
    // want of the item.
    Accepted("story", 2, R"("ITEM_CODE":500,"CHARACTER_INDEX":3)");
    Refused(Error::NotEnough, "story", 2, R"("ITEM_CODE":500,"CHARACTER_INDEX":2)");

    EXPECT_EQ(Accepted("story", 2, R"("ITEM_CODE":503,"CHARACTER_INDEX":2)")["STORY"]["FAVOR"]["2"]["QTY"], 10);
    Refused(Error::LimitReached, "story", 2, R"("ITEM_CODE":503,"CHARACTER_INDEX":2)");
    // Episodes 130 and 140 are both refused to a new player; here they follow the gift, which
    // raised the favour to 10.
    Accepted("story", 11, Index(130));
    Play({140});
    EXPECT_EQ(player.Held(200), 92);
    EXPECT_EQ(player.Fetch()["STORY"]["SCENE_NUMBER"], 11);
}

TEST_F(StoryRules, AMainEpisodeLeavesOneRewardToClaim) {
    Refused(Error::OutOfOrder, "story", 10, R"("AD":0)");
    EXPECT_EQ(Play({100, 101})["STORY"]["REWARD_SCENE_NUMBER"], 1);
    Refused(Error::BadValue, "story", 10, R"("AD":5)");
    const std::int64_t seen = player.Fetch()["DT"];
    const auto tap = [&] { return Format(R"("AD":1,"DT":"{0}","LOCAL_DT":"{1}")", seen, server.now.load()); };
    EXPECT_EQ(Accepted("story", 10, tap())["STORY"]["REWARD_SCENE_NUMBER"], 0);
    // The clock moves on so that the repeat differs from the first claim in its LOCAL_DT. Its old
    // DT marks it as the same claim; without a DT, the last call finds nothing to claim.
    server.now += kSecond;
    EXPECT_EQ(Accepted("story", 10, tap())["ITEM"]["200"]["QTY"], 140) << "sent again after a lost reply";
    EXPECT_EQ(player.Held(200), 140);
    Refused(Error::OutOfOrder, "story", 10, R"("AD":1)");
}

TEST_F(StoryRules, AClientThatMissedAReplyCatchesUpWithTheNext) {
    const std::string seen = Format(R"(,"DT":"{0}")", player.Fetch()["DT"].get<std::int64_t>());
    const Json lost = Accepted("story", 11, Index(100) + seen);
    ASSERT_EQ(lost["OBTAIN_ITEM"]["503"], lost["ITEM"]["503"]);
    EXPECT_EQ(Accepted("story", 11, Index(100) + seen), lost);

    // A different call with the old DT is answered with its own change, 201 down to 0, and with
    // the story and item of the lost reply. OBTAIN_ITEM is left out, so the reward is not shown as
    // gained again.
    Json other = Accepted("story", 8, R"("X":0)" + seen);
    EXPECT_EQ(other["STORY"], lost["STORY"]);
    EXPECT_EQ(other["ITEM"]["503"]["QTY"], 1);
    EXPECT_EQ(other["ITEM"]["201"]["QTY"], 0);
    EXPECT_FALSE(other.contains("OBTAIN_ITEM"));

    const std::string upToDate = Format(R"("DT":"{0}")", other["DT"].get<std::int64_t>());
    EXPECT_FALSE(Accepted("user", 8, upToDate).contains("STORY"));
}

TEST_F(StoryRules, ANameIsHeldToTheNameFieldsRule) {
    const auto name = [](const std::string& text) { return R"("NAME":")" + text + '"'; };
    // Thirteen letters is one over the limit; twelve are kept below, even when a mark makes them
    // thirteen code points.
    std::string wideSymbols, thirteen(13, 'a');
    for (int i = 0; i < 32; ++i)
        wideSymbols += "\uFDFD";
    // A lone U+3000 is refused since trimming leaves nothing, while at the end of a name it is
    // merely cut off, as in the Jose pair below. A mark with no letter before it and a letter
    // under five marks are refused as well.
    for (const std::string& refused :
         {std::string("[ff0000]Red"), std::string("Wren(\uC774)\uAC00"), std::string("\u202EWren"), wideSymbols,
          std::string("\u200F"), std::string("\u3000"), std::string("\u3164"), std::string("Wren\uFFA0"),
          std::string("Wren\uFE0F"), std::string("\u0301Wren"), std::string("x\u0301\u0301\u0301\u0301\u0301"),
          thirteen, thirteen + "\u0308",
          // joiners where no script needs them: between letters that do not join, after a letter that joins only on
          // its other side, after a virama with no letter to follow, and a zero width joiner between Arabic letters
          std::string("Wr\u200Den"), std::string("Wr\u200Cen"), std::string("\u0627\u200C\u0628"),
          std::string("\u0DC1\u0DCA\u200D"), std::string("\u0639\u200D\u0644"),
          // the tsheg between Tibetan syllables is punctuation, as a hyphen is
          std::string("\u0F56\u0F66\u0F7C\u0F51\u0F0B\u0F53\u0F58\u0F66")})
        Refused(Error::BadValue, "story", 6, name(refused));

    // Each pair is the name sent and the name stored, which differ where the server trims,
    // composes or reorders. Jose with a leading space, a separate accent and U+3000 goes from
    // seven code points to four.
    const std::pair<const char*, const char*> kept[] = {
        {"\u30EB\u30FC\u30B7\u30FC", "\u30EB\u30FC\u30B7\u30FC"},             // a long vowel mark
        {"\u4F50\u3005\u6728", "\u4F50\u3005\u6728"},                         // an iteration mark
        {"\u01C5emal", "\u01C5emal"},                                         // a title-case letter
        {" Jose\u0301\u3000", "Jos\u00E9"},                                   // composed, and trimmed
        {"\u0BA4\u0BAE\u0BBF\u0BB4\u0BCD", "\u0BA4\u0BAE\u0BBF\u0BB4\u0BCD"}, // vowels as marks
        {"\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F",
         "\u0645\u064F\u062D\u064E\u0645\u064E\u0651\u062F"}, // marks put in order
        // counted in letters: twelve, the last with a mark that has no composed form, and eight in thirteen code points
        {"abcdefghijkn\u0308", "abcdefghijkn\u0308"},
        {"\u0B9A\u0BC1\u0BAA\u0BCD\u0BAA\u0BBF\u0BB0\u0BAE\u0BA3\u0BBF\u0BAF\u0BAE\u0BCD",
         "\u0B9A\u0BC1\u0BAA\u0BCD\u0BAA\u0BBF\u0BB0\u0BAE\u0BA3\u0BBF\u0BAF\u0BAE\u0BCD"},
        // a joiner after a virama, and a non-joiner between two letters that would otherwise join
        {"\u0DC1\u0DCA\u200D\u0DBB\u0DD2\u0DBA\u0DCF\u0DB1\u0DD2",
         "\u0DC1\u0DCA\u200D\u0DBB\u0DD2\u0DBA\u0DCF\u0DB1\u0DD2"},
        {"\u0639\u0644\u06CC\u200C\u0627\u06A9\u0628\u0631", "\u0639\u0644\u06CC\u200C\u0627\u06A9\u0628\u0631"},
        {"\u0915\u094D\u200C\u0937", "\u0915\u094D\u200C\u0937"}, // a non-joiner after a virama
    };
    for (const auto& [sent, stored] : kept) {
        Accepted("story", 6, name(sent));
        EXPECT_EQ(player.Fetch()["NAME"], stored) << sent;
    }
}
