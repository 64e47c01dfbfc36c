/*
 * Sends packets through the PacketManager queue to a loopback server and checks what is reported,
 * and in which order. The fixture writes the busy and idle signals and the packets' results into
 * one list, so a single comparison shows how they interleave. Nothing is sent until frames run, so
 * a test can add and set up several packets first.
 */
#include "framework/packets/bytes_packet.h"
#include "framework/packets/packet_manager.h"
#include "support/host/host_test.h"
#include "support/web/loopback_server.h"

#include <gmock/gmock.h>

namespace {

using namespace Quillmoor;
using testing::ElementsAre;

class PacketQueue : public HostTest {
protected:
    PacketQueue() {
        server.Answer("/a", {.body = "first"});
        server.Answer("/b", {.body = "second"});
        server.Answer("/broken", {.status = 500, .body = "an error page"});
        PacketManager::OnConnect->Subscribe(this, [this](bool isBusy) { seen.emplace_back(isBusy ? "busy" : "idle"); });
    }

    std::shared_ptr<BytesPacket> Add(const std::string& path) {
        const auto packet = std::make_shared<BytesPacket>([this](const std::string& error, const std::string& data) {
            // A failure is listed as "error" followed by its data. The plain "error" expected for
            // /broken thus also shows that the error page is not handed on.
            seen.push_back((error.empty() ? "" : "error") + data);
        });
        packet->SetPath(server.Url(path));
        PacketManager::Instance().AddPacket(packet);
        return packet;
    }

    LoopbackServer server;
    std::vector<std::string> seen;
};

TEST_F(PacketQueue, RunsPacketsOneAfterAnotherAndGoesOnAfterAFailure) {
    float progress = 0;
    // Held weakly, so that the test does not keep the packet alive and can see the queue let go of
    // it once it is done.
    const std::weak_ptr<BytesPacket> first = Add("/a");
    first.lock()->SetProgressCallback([&](float fraction) { progress = fraction; });
    Add("/broken");
    Add("/b");
    EXPECT_TRUE(seen.empty());

    Frames(2);
    EXPECT_THAT(seen, ElementsAre("busy", "first"));
    EXPECT_EQ(progress, 1);
    EXPECT_TRUE(first.expired());

    Frames(10);
    // Busy is signalled anew for each packet, idle only once the queue has run empty.
    EXPECT_THAT(seen, ElementsAre("busy", "first", "busy", "error", "busy", "second", "idle"));
}

TEST_F(PacketQueue, ADisposedPacketReportsToNobodyAndLetsTheNextRun) {
    const auto first = Add("/a");
    Add("/b");
    // One frame starts the first packet, so it is disposed of while under way: its busy is listed,
    // its result is not.
    Frame();
    first->DisposePacket();
    Frames(10);
    EXPECT_THAT(seen, ElementsAre("busy", "busy", "second", "idle"));
}

TEST_F(PacketQueue, APacketMayDisposeTheQueueFromItsResult) {
    // The queue is emptied from inside a result callback. The second packet must never start, yet
    // idle is still signalled.
    const auto packet = std::make_shared<BytesPacket>([](auto&&...) { PacketManager::Instance().DisposeObject(); });
    packet->SetPath(server.Url("/a"));
    PacketManager::Instance().AddPacket(packet);
    Add("/b");
    Frames(10);
    EXPECT_THAT(seen, ElementsAre("busy", "idle"));
}

TEST_F(PacketQueue, PostsAFormOrElseABody) {
    const auto form = Add("/a");
    // The parameters win over this body. They and the header still count after AddPacket, because
    // the request has not gone out yet.
    form->AddBody("{}");
    form->AddParameter("name", "a&b c");
    form->AddParameter("n", "1");
    form->AddHeader("X-Post", "late");
    Add("/a")->AddBody("{\"a\":1}");
    Add("/a");
    Frames(10);

    auto requests = server.TakeRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].body, "name=a%26b%20c&n=1");
    EXPECT_EQ(requests[0].headers["X-Post"], "late");
    EXPECT_EQ(requests[1].body, "{\"a\":1}");
    EXPECT_EQ(requests[1].headers["Content-Type"], "application/json");
    EXPECT_EQ(requests[2].method, "GET");
}

} // namespace
