/*
 * Sets up a small game server and a signed-in player for each test, and wraps the player's calls
 * so that a test states whether the rules take or refuse them. The shop, mail and story helpers
 * are built on Accepted, so a refusal inside them fails the test.
 */
#pragma once

#include "base/format.h"
#include "server/errors.h"
#include "support/backend/small_game.h"
#include "support/backend/wire_player.h"
#include "support/basics/log_watch.h"

#include <gtest/gtest.h>

using GameServer::Error;

/// A new player of the small game: 100 gems, 1 hint, 2 tickets and the welcome mail.
class ServerTest : public testing::Test {
protected:
    static constexpr auto kSecond = SmallGameServer::kSecond;
    static constexpr auto kHour = SmallGameServer::kHour;
    static constexpr auto kDay = SmallGameServer::kDay;

    ServerTest() { Accepted("user", 1); }

    // A reply that the rules took has a SERVER key. A missing one fails the test without stopping
    // it, so the caller still gets the reply.
    Json Accepted(const std::string& function, int apiType, const std::string& keys = "") {
        Json reply = player.Call(function, apiType, keys);
        EXPECT_TRUE(reply.contains("SERVER")) << function << ' ' << apiType << ' ' << keys << ": " << reply;
        return reply;
    }

    /// Also checks that nothing changed.
    void Refused(Error code, const std::string& function, int apiType, const std::string& keys = "") {
        SCOPED_TRACE(Format("{0} {1} {2}", function, apiType, keys));
        const Json before = player.Fetch();
        EXPECT_EQ(player.Call(function, apiType, keys)["ERROR"]["CODE"], static_cast<int>(code));
        EXPECT_EQ(player.Fetch(), before);
    }

    static std::string Index(int index) { return Format(R"("INDEX":{0})", index); }
    Json Buy(int row) { return Accepted("shop", 1, Index(row)); }

    /// Buys the row and takes its goods out of the mail.
    Json BuyAndCollect(int row) {
        // Relies on the purchase being the last mail in the reply.
        const Json mails = Buy(row)["MAIL"];
        return Accepted("mail", 2, Format(R"("MAIL_ID":"{0}")", mails.back()["MAIL_ID"].get<int>()));
    }

    /// Gives the reply to the last clear.
    Json Play(std::initializer_list<int> episodes) {
        // Stays null for an empty list.
        Json reply;
        for (const int episode : episodes) {
            Accepted("story", 12, Index(episode));
            reply = Accepted("story", 11, Index(episode) + R"(,"SELECT":"")");
        }
        return reply;
    }

    // Order matters: the log is watched from before the server starts until after it is gone, and
    // the player needs the server's address.
    LogWatch log;
    SmallGameServer server;
    WirePlayer player{server.Address(), "first-credential"};
};
