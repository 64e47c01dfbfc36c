/*
 * Checks over HTTP who may call what: player tokens, linked sign-ins, the administrator key, the
 * paths that are served and the conditions for starting. Raw posts show the HTTP status, while the
 * fixture's player makes game calls, whose refusals carry a code in the reply. Several tests
 * compare the record or the gem count afterwards, so a refused call that still had an effect shows
 * up. What was uploaded must outlast a restart.
 */
#include "base/files.h"
#include "server_fixture.h"

class Access : public ServerTest {
protected:
    WireAnswer Post(const std::string& path, const std::string& body, const std::string& token) {
        return HttpPost(server.Address(), path, body, token);
    }

    Json ServerData() { return Json::parse(Post("/functions/onGetServerData", "", "").body); }

    // The player has its own address field, so it is set again once the server is back; its token
    // is kept and must still work.
    void Restart(const std::string& adminKey) {
        server.Restart(adminKey);
        player.server = server.Address();
    }
};

TEST_F(Access, ImproperCallsGetAStatusAndChangeNothing) {
    const WirePlayer other(server.Address(), "second-credential");
    const Json before = player.Fetch();
    // Leaves the JSON object open, so a case adds its keys and the closing brace; purchase sent
    // without one is the case of a body cut short.
    const std::string mine = R"({"UUID":")" + player.uid + R"(",)";
    const std::string purchase = mine + R"("API_TYPE":1,"INDEX":316)";
    // An unusable token gives 401, a valid one of another account 403. The index 4294967612 is
    // 2^32 + 316, which would pass for row 316 if cut to 32 bits. The 413 case is a valid purchase
    // padded with a mebibyte of spaces, so its size alone is at fault.
    const std::tuple<int, const char*, std::string, std::string> cases[] = {
        {401, "/functions/shop", purchase + "}", ""},
        {401, "/functions/shop", purchase + "}", "' OR 1=1 --"},
        {403, "/functions/shop", purchase + "}", other.token},
        {403, "/functions/storyCheat", mine + R"("API_TYPE":0})", other.token},
        {404, "/functions/nothing", purchase + "}", player.token},
        {400, "/functions/shop", purchase, player.token},
        {400, "/functions/shop", "[]", player.token},
        {400, "/functions/shop", std::string(60'000, '['), player.token},
        {400, "/functions/shop", mine + R"("API_TYPE":77})", player.token},
        {400, "/functions/shop", mine + R"("API_TYPE":1,"INDEX":{}})", player.token},
        {400, "/functions/shop", mine + R"("API_TYPE":1,"INDEX":4294967612})", player.token},
        {413, "/functions/shop", purchase + std::string(1 << 20, ' ') + "}", player.token},
        {400, "/auth/sign-in", R"({"provider":"google","credential":""})", ""},
        {400, "/auth/sign-in", R"({"provider":"other","credential":"x"})", ""},
        {401, "/auth/reload", "", "stale"},
    };
    for (const auto& [status, path, body, token] : cases)
        EXPECT_EQ(Post(path, body, token).status, status) << path << ' ' << body.substr(0, 100);
    EXPECT_EQ(player.Fetch(), before);
}

TEST_F(Access, AnActiveTimeIsHeldToTheServersClock) {
    // A time an hour ago is stored as reported; one a day ahead is cut back to the server's
    // present.
    for (const auto& [reported, stored] :
         {std::pair{server.now - kHour, server.now - kHour}, {server.now + kDay, server.now}}) {
        player.Call("onUpdateActiveDT", 0, Format(R"("PACKET":"{0}")", reported));
        EXPECT_EQ(player.Fetch()["ACTIVE_DT"], stored) << reported - server.now;
    }
}

TEST_F(Access, OnlyASignInOutdatesTheOtherTokensOfTheAccount) {
    const auto reload = [&](const std::string& token) { return Post("/auth/reload", "", token); };
    const auto token = [&](const std::string& old) {
        return Json::parse(reload(old).body)["token"].get<std::string>();
    };
    // 0 for a call that the rules take, else the code or the status.
    const auto answer = [&](const std::string& held) {
        WirePlayer device = player;
        device.token = held;
        const Json reply = device.Fetch();
        // STATUS holds an HTTP status, such as 401 for an unknown token, while an outdated token
        // gets ERROR code 9000.
        if (reply.contains("STATUS"))
            return reply["STATUS"].get<int>();
        return reply.contains("ERROR") ? reply["ERROR"]["CODE"].get<int>() : 0;
    };

    const std::string first = player.token;
    // All three reloads start from the same first token, as when a device loses the reply and asks
    // again. With first that makes four live tokens, as many as one sign-in keeps.
    const std::string unanswered = token(first);
    const std::string held = token(first);
    const std::string late = token(first);
    for (const std::string& given : {first, unanswered, held, late})
        EXPECT_EQ(answer(given), 0) << "a reload, late or repeated, outdates no token of the same sign-in";

    const WirePlayer newer(server.Address(), "first-credential");
    EXPECT_EQ(newer.uid, player.uid);
    for (const std::string& given : {first, held, late})
        EXPECT_EQ(answer(given), 9000);
    EXPECT_EQ(reload(held).status, 401) << "an outdated device signs in again";
    EXPECT_EQ(newer.Held(200), 100);

    // Twenty more sign-ins must not turn the old token into an unknown one: it goes on getting
    // 9000, not 401.
    for (int signIn = 0; signIn < 20; ++signIn)
        (void)WirePlayer(server.Address(), "first-credential");
    EXPECT_EQ(answer(held), 9000) << "however far behind";
    EXPECT_EQ(answer("unknown"), 401);

    // Buy uses the fixture's player, which therefore needs the newest sign-in; that in turn
    // outdates newer.
    player = WirePlayer(server.Address(), "first-credential");
    Buy(316);
    EXPECT_EQ(newer.Fetch()["ERROR"]["CODE"], 9000);
}

TEST_F(Access, ASignInThatReloadsAtEveryLaunchKeepsOnlyItsNewestTokens) {
    std::vector<std::string> tokens{player.token};
    for (int launch = 0; launch < 20; ++launch)
        tokens.push_back(Json::parse(Post("/auth/reload", "", tokens.back()).body)["token"].get<std::string>());
    const auto status = [&](const std::string& token) {
        WirePlayer device = player;
        device.token = token;
        return device.Fetch().value("STATUS", 200);
    };
    // Twenty reloads and the sign-in make 21 tokens. Age 0 is index 20 and age 3 index 17; those
    // four still work, and index 16 and below get 401.
    for (std::size_t age = 0; age < tokens.size(); ++age)
        EXPECT_EQ(status(tokens[tokens.size() - 1 - age]), age < 4 ? 200 : 401) << age << " reloads old";
}

TEST_F(Access, ALinkedProviderReachesTheAccountUntilItIsDeleted) {
    const std::string link = R"({"provider":"google","credential":"google-credential"})";
    Buy(316);
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(Json::parse(Post("/auth/link", link, player.token).body)["providers"], Json::array({"google"}));
    EXPECT_EQ(Post("/auth/link", link, WirePlayer(server.Address(), "second-credential").token).status, 409);
    EXPECT_EQ(player.Held(200), 40);

    // The credentials used so far all end in -credential, so one search covers them; neither they
    // nor the token may stand readable in a data file.
    for (const auto& file : std::filesystem::directory_iterator(server.folder / "data")) {
        for (const std::string& secret : {player.token, std::string("-credential")})
            EXPECT_EQ(ReadFile(file.path())->find(secret), std::string::npos) << file.path();
    }

    const WirePlayer linked(server.Address(), "google-credential", "google");
    EXPECT_EQ(linked.Held(200), 40);
    // Call 0 of storyCheat deletes the account, and its repeat must still say OK. The first
    // credential then opens a new account with 100 gems, not the 40 left before.
    linked.Call("storyCheat", 0);
    EXPECT_EQ(linked.Call("storyCheat", 0)["RESULT"], "OK") << "as after a lost reply";
    EXPECT_EQ(linked.Fetch()["ERROR"]["CODE"], 9000);
    EXPECT_EQ(HttpPost(server.Address(), "/auth/reload", "", linked.token).status, 401);
    EXPECT_EQ(WirePlayer(server.Address(), "first-credential").Held(200), 100);
}

TEST_F(Access, ServesTheContentAndTheSiteAndNothingBesideThem) {
    WriteFile(server.folder / "content/site/notices/hello.png", "picture");
    Json notice = ServerData()["NOTICE"]["English"]["hello"];
    EXPECT_EQ(notice["IMAGE_PATH"], server.Address() + "/notices/hello.png");
    EXPECT_EQ(notice["AOS_URL"], "https://example.org/");
    EXPECT_EQ(HttpGet(server.Address(), "/notices/hello.png").body, "picture");
    EXPECT_EQ(HttpGet(server.Address(), "/content/AOS/1/scripts").body,
              ReadFile(server.folder / "content/AOS/1/scripts"));
    for (const char* path : {"/content/../data/server.db", "/content/%2e%2e/data/server.db", "/../../data/server.db"})
        EXPECT_EQ(HttpGet(server.Address(), path).status, 404) << path;
}

TEST_F(Access, UploadsNeedTheAdministratorKeyAndOutlastARestart) {
    Json part = ServerData()["PLATFORM"]["AOS"];
    part["VERSION"]["1_0"]["BUNDLE_VERSION"] = 2;
    // Reads part when called, so later changes to it are sent too. DATA and the TABLE entry are
    // JSON text within a JSON string, so the text [cut spoils the table and not the request.
    const auto platform = [&] { return Json{{"PLATFORM", "AOS"}, {"DATA", part.dump()}}.dump(); };
    const auto table = [](const char* text) { return Json{{"SERVER_VERSION", 1}, {"TABLE", {{"SHOP", text}}}}.dump(); };
    EXPECT_EQ(Post("/functions/uploadServerPlatformData", platform(), "").status, 403) << "no key is set";

    Restart("key");
    for (const char* name : {"uploadServerPlatformData", "checkServerData", "uploadServerData"})
        EXPECT_EQ(Post(std::string("/functions/") + name, platform(), player.token).status, 403) << name;
    part["URL"] = ServerData()["PLATFORM"]["AOS"]["URL"];
    // Row 325 costs 1 gem at first, leaving 99. The uploaded price of 9 leaves 90, and after the
    // restart 81, even for a request that names version 0.
    Buy(325);
    EXPECT_EQ(Post("/functions/uploadServerPlatformData", platform(), "key").status, 200);
    EXPECT_EQ(Post("/functions/uploadServerData", table("[cut"), "key").status, 400);
    Post("/functions/uploadServerData", table(R"([{"INDEX":325,"ACTIVE":true,"PAYMENT":{"ITEM_CODE":200,"QTY":9}}])"),
         "key");
    EXPECT_EQ(Buy(325)["ITEM"]["200"]["QTY"], 90);

    Restart("key");
    part["URL"] = server.Address() + "/other/store.html";
    EXPECT_EQ(ServerData()["PLATFORM"]["AOS"], part);
    EXPECT_EQ(Post("/functions/checkServerData", R"({"SERVER_VERSION":1})", "key").body,
              R"({"SERVER_VERSION":1,"TABLE":{"SHOP":1}})");
    EXPECT_EQ(Accepted("shop", 1, Index(325) + R"(,"SERVER_VERSION":0)")["ITEM"]["200"]["QTY"], 81)
        << "an unlisted version does not bring the old price back";
}

TEST_F(Access, DoesNotStartOnATakenPortOrWithoutContent) {
    const int port = std::stoi(server.Address().substr(server.Address().rfind(':') + 1));
    // Has a data folder apart from the running server's, so that the port is the obstacle here, as
    // the missing content is below.
    EXPECT_FALSE(GameServer::Server::Start({server.folder / "other", server.folder / "content", port}));
    EXPECT_FALSE(GameServer::Server::Start({server.folder / "other", server.folder / "nowhere"}));
    EXPECT_EQ(log.Take("cannot start"), 2);
}
