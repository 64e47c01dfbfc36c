/*
 * Runs the HTTP services against a server on the same machine and checks accounts, sign-in and
 * function calls. Await and Call start a request, run a frame and hand back what the callback
 * received, so a test reads as a plain sequence. Starting the client again on the same Sdk plays
 * the part of a new run, with the server and the data folder carried over.
 */
#include "sdk/local/http_backend.h"

#include "base/format.h"
#include "sdk/local/local_services.h"
#include "support/backend/small_game.h"
#include "support/host/host_test.h"
#include "support/web/loopback_server.h"

#include <gmock/gmock.h>

#include <future>

namespace {

namespace fs = std::filesystem;
using enum TaskResult;

class HttpBackend : public HostTest {
protected:
    HttpBackend() { StartClient(server.Address()); }

    void StartClient(const std::string& address) { UseHttpBackend(sdk, ServiceSettings::AtServer(address)); }

    // Takes a pointer to a BackendAuth method and adds the callback as its last argument. The
    // callback writes to a local, so the answer has to arrive within the one Frame.
    template <class Task, class... Args>
    TaskResult Await(Task task, const Args&... args) {
        TaskResult result{};
        std::invoke(task, *sdk.auth, args..., [&](TaskResult outcome) { result = outcome; });
        Frame();
        return result;
    }

    // Stays empty both when the call fails and when no answer has come by the end of the frame.
    std::optional<std::string> Call(const std::string& function, const std::string& text) {
        std::optional<std::string> reply;
        sdk.functions->Call(function, text, [&](auto answer) { reply = answer; });
        Frame();
        return reply;
    }

    // Gives an empty string when nobody is signed in, and FetchPlayer then sends an empty UUID.
    std::string Id() const { return sdk.auth->CurrentUser().value_or(BackendUser{}).id; }
    std::optional<std::string> FetchPlayer() {
        return Call("user", Format(R"({"UUID":"{0}","API_TYPE":1,"SERVER_VERSION":1})", Id()));
    }

    // Declared before sdk, so the server exists when the constructor asks for its address and is
    // destroyed only after the sdk.
    SmallGameServer server;
    Sdk sdk;
};

TEST_F(HttpBackend, ASignInOutlastsTheRunAndAGuestGetsTheSameAccountBack) {
    EXPECT_FALSE(FetchPlayer());
    ASSERT_EQ(Await(&BackendAuth::SignInAnonymously), Completed);
    const std::string guest = Id();
    EXPECT_TRUE(sdk.auth->CurrentUser()->IsAnonymous());

    // The first restart keeps the user signed in. The second follows a sign-out, which must last
    // as well, and yet a new anonymous sign-in leads back to the same id.
    StartClient(server.Address());
    EXPECT_EQ(Id(), guest);
    EXPECT_EQ(Await(&BackendAuth::Reload), Completed);
    EXPECT_THAT(FetchPlayer(), testing::Optional(testing::Not(testing::HasSubstr("ERROR"))));

    sdk.auth->SignOut();
    StartClient(server.Address());
    EXPECT_FALSE(sdk.auth->CurrentUser());
    EXPECT_EQ(Await(&BackendAuth::SignInAnonymously), Completed);
    EXPECT_EQ(Id(), guest);

    // Only the owner may read or write what the services store, which is mode 0600.
    for (const auto& file : fs::directory_iterator(DataFolder() / "services"))
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
}

TEST_F(HttpBackend, ALinkedCredentialOpensTheAccountAndATakenOneCannotBeLinked) {
    const Credential google{Credential::kGoogle, "a google credential"};
    const Credential facebook{Credential::kFacebook, "a facebook credential"};
    // This sign-in ties the facebook credential to an account of its own, so the guest's attempt
    // to link it further down has to fail.
    EXPECT_EQ(Await(&BackendAuth::SignInWithCredential, facebook), Completed);
    sdk.auth->SignOut();
    Await(&BackendAuth::SignInAnonymously);
    const std::string guest = Id();

    EXPECT_EQ(Await(&BackendAuth::LinkWithCredential, facebook), Faulted);
    EXPECT_EQ(Await(&BackendAuth::LinkWithCredential, google), Completed);
    sdk.auth->SignOut();
    EXPECT_EQ(Await(&BackendAuth::SignInWithCredential, google), Completed);
    EXPECT_EQ(Id(), guest);
    // The refused link must leave no trace: google is the sole provider listed.
    EXPECT_THAT(sdk.auth->CurrentUser()->providerIds, testing::ElementsAre("google"));
}

TEST_F(HttpBackend, AnAnswerThatArrivesAfterASignOutDoesNotUndoIt) {
    std::promise<void> signedOut;
    std::promise<void> holding;
    // This callback runs on another thread and blocks there until signedOut is set. Waiting for
    // holding first fixes the order: the callback is running, the sign-in is requested, the
    // sign-out follows, and only then is the callback released.
    sdk.functions->Call("onGetServerData", "", [&](auto) {
        holding.set_value();
        signedOut.get_future().wait();
    });
    holding.get_future().wait();

    TaskResult result{};
    sdk.auth->SignInAnonymously([&](TaskResult outcome) { result = outcome; });
    sdk.auth->SignOut();
    signedOut.set_value();
    Frame();
    EXPECT_EQ(result, Canceled);
    EXPECT_FALSE(sdk.auth->CurrentUser());
}

TEST_F(HttpBackend, OnlyA200WithASoundBodyCounts) {
    LoopbackServer liar;
    StartClient(liar.Url());
    // Each reply is wrong in one way: a body that is not JSON, a missing token, and a complete
    // body under status 500.
    for (const LoopbackServer::Reply& reply : std::vector<LoopbackServer::Reply>{
             {200, "<html>"}, {200, R"({"uid":"u"})"}, {500, R"({"uid":"u","token":"t"})"}}) {
        liar.Answer("/auth/sign-in", reply);
        EXPECT_EQ(Await(&BackendAuth::SignInAnonymously), Faulted);
        EXPECT_FALSE(sdk.auth->CurrentUser());
    }
    // Even another success status with valid JSON is refused.
    liar.Answer("/functions/f", {202, "{}"});
    EXPECT_FALSE(Call("f", "{}"));

    sdk.functions->CallWithMap("f", {{"UUID", "u"}, {"PACKET", "12"}}, [](auto) {});
    Frame();
    // The fields keep the order they were given in, where sorting would put PACKET first, and 12
    // stays a string.
    EXPECT_EQ(liar.TakeRequests().back().body, R"({"UUID":"u","PACKET":"12"})");
}

} // namespace
