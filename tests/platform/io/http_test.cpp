/*
 * Runs a real client against a server on the same machine that serves a folder, gives prepared
 * answers and can fail on demand. Requests go out either with a callback, as a transfer to be
 * watched, or by a blocking fetch, and failures come back as text in the response's error. What
 * the server received is taken from it afterwards and compared with what was sent.
 */
#include "platform/io/http.h"

#include "base/files.h"
#include "base/main_queue.h"
#include "platform/io/url.h"
#include "support/basics/temp_folder.h"
#include "support/web/loopback_server.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using Fault = LoopbackServer::Fault;
using testing::HasSubstr;

class Http : public testing::Test {
protected:
    Http() { WriteFile(folder / "a file", content); }

    // The space in the file's name has to be escaped in the URL.
    HttpRequest FileRequest() const { return {.url = server.Url("/a%20file")}; }

    // The folder has to exist before the server that serves it. Destruction runs the other way, so
    // the client goes before the queue and the server.
    const std::string content = std::string(300'000, 'q');
    TempFolder folder;
    LoopbackServer server{folder.Path()};
    MainQueue queue;
    HttpClient client;
};

TEST_F(Http, FollowsARedirectAndCompletesOffTheMainThread) {
    server.Answer("/moved", {.status = 302, .location = FileRequest().url});
    HttpResponse response;
    std::thread::id thread;
    // The callback writes these locals from another thread, so they may be read only after the
    // queue has reported work.
    client.Send({.url = server.Url("/moved")}, [&](const HttpResponse& answer) {
        response = answer;
        thread = std::this_thread::get_id();
    });

    ASSERT_TRUE(queue.WaitForWork(20));
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, content);
    EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(Http, SendsBodiesFilesHeadersAndSignatures) {
    server.Answer("/in", {});
    // The explicit length keeps the zero byte, which shows that a body is not cut at it.
    const std::string binary("a\0b", 3);
    EXPECT_EQ(
        client.Fetch({.url = server.Url("/in"), .method = "POST", .headers = {{"X-A", "1"}}, .body = binary}).error,
        "");
    const HttpTransfer upload = client.Start({.url = server.Url("/in"),
                                              .method = "PUT",
                                              .bodyFile = folder / "a file",
                                              .signing = HttpSigning{"store:x:east:files", "KEY", "SECRET"}});
    // The progress below is read after the response is there, when the upload is complete.
    EXPECT_EQ(upload.Response().error, "");
    EXPECT_EQ(upload.UploadProgress(), 1);
    EXPECT_THAT(client.Fetch({.url = server.Url("/in"), .method = "PUT", .bodyFile = folder / "none"}).error,
                HasSubstr("Cannot read"));

    auto requests = server.TakeRequests();
    // Two and not three: the request whose body file cannot be read fails before it reaches the
    // server.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, binary);
    EXPECT_EQ(requests[0].headers["X-A"], "1");
    EXPECT_EQ(requests[1].method, "PUT");
    EXPECT_EQ(requests[1].body, content);
    EXPECT_THAT(requests[1].headers["Authorization"], HasSubstr("4-HMAC-SHA256 Credential=KEY/"));
}

TEST_F(Http, EveryKindOfFailureIsAnError) {
    for (const Fault fault : {Fault::NotFound, Fault::ServerError, Fault::CutConnection}) {
        server.SetFault("/a file", fault);
        EXPECT_NE(client.Fetch(FileRequest()).error, "") << static_cast<int>(fault);
    }
    // The redirect leads back to itself, so the client has to give up following at some point.
    server.Answer("/loop", {.status = 302, .location = "/loop"});
    for (const std::string& url : {server.Url("/loop"), std::string("http://127.0.0.1:1/"), std::string()})
        EXPECT_NE(client.Fetch({.url = url}).error, "") << url;
}

TEST_F(Http, ReadsALocalFileOnlyWhenAllowedAndNeverByRedirect) {
    const std::string url = FileUrl(folder / "a file");
    server.Answer("/trap", {.status = 302, .location = url});

    EXPECT_EQ(client.Fetch({.url = url, .allowFileUrl = true}).body, content);
    // The first request lacks the permission. The second has it, but it covers the URL asked for
    // and not one that a redirect leads to.
    for (const HttpResponse& refused :
         {client.Fetch({.url = url}), client.Fetch({.url = server.Url("/trap"), .allowFileUrl = true})}) {
        EXPECT_NE(refused.error, "");
        EXPECT_EQ(refused.body, "");
    }
}

TEST_F(Http, AStalledTransferShowsItsProgressHoldsUpNoOtherAndEndsWhenDropped) {
    server.SetFault("/a file", Fault::Stall);
    server.Answer("/quick", {.body = "here"});
    {
        // The inner scope drops the transfer while it is still stalled, and leaving it must not
        // hang.
        const HttpTransfer stalled = client.Start(FileRequest());
        // Waits until half of the file has arrived. The check for the end keeps the loop from
        // running forever if the transfer fails early.
        while (stalled.Progress() < 0.5f && !stalled.IsDone())
            std::this_thread::yield();
        // A second request completes while the first is still open.
        EXPECT_EQ(client.Fetch({.url = server.Url("/quick")}).body, "here");
        EXPECT_FALSE(stalled.IsDone());
    }
    EXPECT_TRUE(queue.WaitForWork(20));
}

TEST_F(Http, AStalledTransferTimesOut) {
    WriteFile(folder / "tiny", "ab");
    server.SetFault("/tiny", Fault::Stall);
    // The request sets its own limit of one second without progress, which keeps the test short.
    EXPECT_THAT(client.Fetch({.url = server.Url("/tiny"), .stallTimeout = std::chrono::seconds(1)}).error,
                HasSubstr("too slow"));
}

} // namespace
