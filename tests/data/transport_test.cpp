/*
 * Drives the network layer against a scripted backend and checks both directions: the exact text
 * that requests send and what their replies do to the player data. SetPlayer seeds the record,
 * requests land in calls, and a reply comes either from Answer or from the replies scripted by
 * function name. Two tests share one pattern: give the player a name, send back something
 * unusable, then check that the name is still there.
 */
#include "data/network/active_user_tracker.h"
#include "data_fixture.h"

#include <nlohmann/json.hpp>

using namespace Quillmoor;

using Transport = ScriptedDataTest;

namespace {

// The NAME beside the ERROR is bait: merging this reply in spite of its error would rename the
// player and trip the check for Wren.
constexpr const char* kRefusal = R"({"ERROR":{"CODE":1002},"NAME":"Refused"})";

} // namespace

TEST_F(Transport, RequestsCarryTheirKeysInTheirEncodings) {
    Network().ReqGetServerData({});
    EXPECT_EQ(calls.back().text, "");
    EXPECT_FALSE(Network().GetDefaultNode(1).contains("DT"));

    sdk.script.auth.user = BackendUser{"me"};
    // The server time of 1000 plus this offset gives the local time of 10000 that each expected
    // text carries as LOCAL_DT. Mail 5 ended at 9999 and so counts as expired, while mail 7 ends
    // at 10000 and is still valid.
    Phone().utcOffset = 9000;
    SetPlayer(
        R"({"DT":7,"SERVER":{"DT":1000},"MAIL":{"5":{"STDT":1,"EDDT":9999},"6":{"OPEN_DT":1},"7":{"EDDT":10000}}})");
    const auto expectSent = [&](const char* function, int apiType, const std::string& keys) {
        EXPECT_EQ(calls.back().function, function);
        EXPECT_EQ(
            calls.back().text,
            Format(R"({"UUID":"me","LOCAL_DT":"10000","API_TYPE":{0},"SERVER_VERSION":1,"DT":"7"{1}})", apiType, keys));
    };
    // The repeated 4 collapses into one member, and each choice takes the server time 1000 as its
    // value. An empty choice list goes out as an empty string, not as an empty object.
    Network().ReqClearStory({.INDEX = 3}, {4, 9, 4}, {});
    expectSent("story", 11, R"(,"INDEX":3,"SELECT":{"4":"1000","9":"1000","DT":"1000"})");
    Network().ReqClearStory({.INDEX = 3}, {}, {});
    expectSent("story", 11, R"(,"INDEX":3,"SELECT":"")");
    Network().ReqChangeMission(true, {});
    expectSent("mission", 2, R"(,"AD":true)");
    Network().ReqObtainEpisodeReward(true, {});
    expectSent("story", 10, R"(,"AD":1)");
    Network().ReqObtainMail(0, {}, {});
    expectSent("mail", 2, "");
    Network().ReqObtainMail(5, {{5, {{{500, 2}}}}}, {});
    expectSent("mail", 2, R"(,"MAIL_ID":"5","SELECTED_ITEM":{"5":{"0":{"ITEM_CODE":500,"QTY":2}}})");
    Network().ReqClearInvalidMail({});
    expectSent("onUpdateUserData", 0, R"(,"MAIL":{"5":null})");

    // With mail 5 gone nothing has expired, and mail 6 already has its OPEN_DT, so both requests
    // call back before they return and send nothing.
    Merge(R"({"MAIL":{"5":null}})");
    const std::size_t sent = calls.size();
    int atOnce = 0;
    Network().ReqClearInvalidMail([&] { ++atOnce; });
    Network().ReqOpenMail(Data().GetMailData(6), [&] { ++atOnce; });
    EXPECT_EQ(atOnce, 2);
    EXPECT_EQ(calls.size(), sent);
}

TEST_F(Transport, AFailedOrRefusedRequestChangesNothingAndLeavesNoOverlay) {
    SetPlayer(R"({"NAME":"Wren"})");
    // They run from no reply at all through broken or non-object JSON to a number beyond double,
    // an ERROR that is merely null and 100,000 nested arrays, which could exhaust the stack of
    // code that recurses per level.
    const std::optional<std::string> replies[] = {
        std::nullopt,
        "",
        "<html>",
        "null",
        "7",
        "[]",
        R"({"NAME":"Cut o)",
        R"({"NAME":1e999})",
        kRefusal,
        R"({"ERROR":null})",
        R"({"NAME":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.value_or("no reply").substr(0, 40));
        Network().ReqReview([] { ADD_FAILURE(); });
        EXPECT_TRUE(IsBusy());
        Answer(reply);
        Network().ReqFinishMission([](const RewardQueue&) { ADD_FAILURE(); });
        Answer(reply);
        Network().ReqDropAccount([] { ADD_FAILURE(); });
        Answer(reply);
        // Unlike the others, this callback does run on failure, with true. Starting from false
        // also catches one that never comes.
        bool isError = false;
        Network().ReqGetServerData([&](bool failed) { isError = failed; });
        Answer(reply);
        EXPECT_TRUE(isError);
        sdk.script.functions.replies["user"] = reply;
        EXPECT_EQ(SignIn(), "SignInFailure");
        sdk.script.functions.replies.clear();

        EXPECT_FALSE(IsBusy());
        EXPECT_EQ(Data().UserData()->NAME, "Wren");
        EXPECT_EQ(Data().ServerData()->ESSENTIAL_VERSION, 6);
    }
}

TEST_F(Transport, WrongTypesAndHugeNumbersAnywhereInAReplyDoNoHarm) {
    const Json whole =
        Json::parse(R"({"DT":1,"ACTIVE_DT":1,"SERVER":{"DT":1},"MISSION":{"INDEX":1,"EDDT":1},"ATTENDANCE":{"DT":1},
        "ITEM":{"700":{"ITEM_CODE":700,"QTY":2},"701":{"QTY":2147483647}},"OBTAIN_ITEM":{"700":{"QTY":2},"701":{"QTY":-2147483648}},
        "USED_ITEM":{"1":{}},"CLOTHES":{"CHAR_1":{"COSTUME":1}},"SHARE":{"ILLUST":{"1":{"TYPE":1}}},
        "MAIL":{"1":{"TYPE":11,"SHOP_INDEX":"1","REWARD":[{"QTY":1}],"LOCALIZATION":[{"TITLE":""}]}},
        "STORY":{"GIFT":{"2":{"500":1}},"FAVOR":{"2":{"QTY":1}},"CLEAR":{"100":{"DT":1,"SELECT":{"1":1}}},
                 "CRITICAL":{"1":true},"PURCHASE_STORY":{"1":1},"SELECT_REWARD":{"0":{"TYPE":1}}},
        "PLATFORM":{"AOS":{"VERSION":{"1":{"VERSION_CODE":6}}}},"NOTICE":{"English":{"1":{"STDT":1}}}})");
    const Json junk = Json::parse(
        R"([null, "x", [[1]], {"99999999999999999999":{}}, 1e300, 9223372036854775807, -9223372036854775808])");
    std::set<std::string> places;
    const Json leaves = whole.flatten();
    for (const auto& leaf : leaves.items()) {
        // Each leaf adds itself and its ancestors below the root, so /MISSION/INDEX also yields
        // /MISSION, and the set drops the repeats. Whole objects are thus replaced as well as
        // single values.
        for (Json::json_pointer place(leaf.key()); !place.empty(); place.pop_back())
            places.insert(place.to_string());
    }

    for (const std::string& place : places) {
        for (const Json& value : junk) {
            Json reply = whole;
            reply[Json::json_pointer(place)] = value;
            for (const char* function : {"onGetServerData", "mission", "story"})
                sdk.script.functions.replies[function] = reply.dump();
            SetPlayer(R"({"NAME":"Wren"})");
            int answers = 0;
            Network().ReqGetServerData([&](bool) { ++answers; });
            Network().ReqFinishMission([&](const RewardQueue&) { ++answers; });
            Network().ReqRewardSelect(1, [&](const auto&) { ++answers; });
            ActiveUserTracker::Instance().CheckActiveTime();

            // The sums in these overflow unless they take care, which the sanitizers would report.
            std::ignore = std::tuple(Data().GetRemainMissionSeconds(), Data().GetStoryPackagePurchasableDT(322),
                                     Data().IsValidAttendance());
            ASSERT_GE(Data().GetDuplicatePuzzlePieceQty(), 0) << place << ' ' << value;
            ASSERT_GE(Network().GetLocalCurrentTime(), 0) << place << ' ' << value;
            ASSERT_TRUE(answers == 3 && !IsBusy() && Data().UserData()->NAME == "Wren") << place << ' ' << value;
        }
    }
}

TEST_F(Transport, ARefusedSignInMakesNoPlayerAndKeepsTheTypedName) {
    Data().PrologueName = "Wren";
    sdk.script.functions.replies["user"] = R"({"ERROR":{"CODE":9000}})";
    EXPECT_EQ(SignIn(), "SignInFailure");
    EXPECT_EQ(TakeLogged("the player record could not be fetched"), 1);
    Wait(0.5f);
    EXPECT_TRUE(ShowsText("In use elsewhere"));
    EXPECT_FALSE(Data().UserData());
    EXPECT_EQ(Data().PrologueName, "Wren");

    sdk.script.auth.user = BackendUser{"me", {"apple", "facebook", "google"}};
    sdk.script.functions.replies["user"] = R"({"CRDT":1,"DT":1,"ITEM":{},"STORY":{},"LOBBY_CHAR":1})";
    EXPECT_EQ(SignIn(LoginType::Google), "SignInSuccess");
    EXPECT_EQ(Data().PrologueName, "");
    // The user is linked to three providers, and the saved type is Facebook although Google was
    // asked for. Disposing first makes the check read what LoadSettingData brings back.
    Data().DisposeObject();
    Data().LoadSettingData();
    EXPECT_EQ(Data().SettingData().LOGIN_TYPE, LoginType::Facebook);
}

TEST_F(Transport, WhatArrivesAfterASoftRestartIsDropped) {
    SetPlayer("{}");
    Network().ReqPurchase(1, [] { ADD_FAILURE(); });
    ActiveUserTracker::Instance().CheckActiveTime();
    Network().ReqSignIn(LoginType::Guest);
    Data().DisposeObject();
    SetPlayer(R"({"NAME":"Next"})");

    for (const auto& call : calls)
        call.complete(R"({"NAME":"Last"})");
    Frames(5);
    // The purchase and the activity report are the two calls; a sign-in that survived the restart
    // would have added a third.
    EXPECT_EQ(calls.size(), 2u) << "the sign-in goes no further";
    EXPECT_EQ(Data().UserData()->NAME, "Next");
    EXPECT_EQ(Data().UserData()->ACTIVE_DT, 0);
}

TEST_F(Transport, ActivityIsReportedOnceAMinuteAndAgainAfterAFailure) {
    // 61000 - 1000 is exactly the minute that makes a report due; 60999 falls one millisecond
    // short.
    SetPlayer(R"({"ACTIVE_DT":1000,"SERVER":{"DT":60999}})");
    ActiveUserTracker::Instance().CheckActiveTime();
    EXPECT_TRUE(calls.empty());
    Merge(R"({"SERVER":{"DT":61000}})");
    ActiveUserTracker::Instance().CheckActiveTime();
    Wait(2.5f);
    EXPECT_NEAR(Network().GetCurrentTime(), 63500, 20);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, R"({"UUID":"","PACKET":"61000"})");
    EXPECT_FALSE(IsBusy());

    // An empty answer counts as a failure: ACTIVE_DT stays and the report is repeated without
    // another call from here. Success stores the time that the request sent, not the time of the
    // answer.
    Answer("");
    EXPECT_EQ(Data().UserData()->ACTIVE_DT, 1000);
    Wait(3);
    ASSERT_EQ(calls.size(), 2u);
    Answer("ok");
    EXPECT_EQ(Data().UserData()->ACTIVE_DT, MemberOr<std::int64_t>(Json::parse(calls[1].text), "PACKET"));
    Wait(5);
    EXPECT_EQ(calls.size(), 2u);
}
