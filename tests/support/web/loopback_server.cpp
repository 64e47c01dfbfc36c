/*
 * Records each GET, POST, PUT or DELETE request on a background thread, then answers it from a set
 * reply or else from a file in the folder, with the fault set for that path. Tests change replies
 * and faults while the server runs, under the mutex that the handler also takes. File bodies are
 * sent after the handler has returned and let go of that mutex, so a stalled download does not
 * block other requests or the test's calls.
 */
#include "support/web/loopback_server.h"

#include <httplib.h>

#include <fstream>
#include <future>
#include <utility>

struct LoopbackServer::State {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        requests.push_back(
            {request.method, request.path, {request.headers.begin(), request.headers.end()}, request.body});

        // A set reply wins over both the folder and any fault on the same path.
        if (const auto reply = replies.find(request.path); reply != replies.end()) {
            response.status = reply->second.status;
            response.set_content(reply->second.body, "text/plain");
            if (!reply->second.location.empty())
                response.set_header("Location", reply->second.location);
            return;
        }

        // The leading slash has to go, since appending an absolute path would replace the folder.
        const std::filesystem::path path = folder / request.path.substr(1);
        // A path without a fault gets a new entry, whose zero value is `None`.
        const Fault fault = faults[request.path];
        if (fault == Fault::ServerError)
            response.status = 500;
        else if (fault == Fault::NotFound || !std::filesystem::is_regular_file(path))
            response.status = 404;
        else if (std::filesystem::file_size(path) > 0)
            Stream(path, fault, response);
    }

    // The server calls the provider again at each new offset until `size` bytes are sent. Blocks
    // stop at the middle, so one call starts exactly there: 300000 bytes go out as 131072, 18928,
    // 131072 and 18928, and the faults act at offset 150000.
    void Stream(const std::filesystem::path& path, Fault fault, httplib::Response& response) const {
        const std::size_t size = std::filesystem::file_size(path);
        const auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
        response.set_content_provider(size, "application/octet-stream", [=, this](auto offset, auto, auto& sink) {
            const std::size_t middle = size / 2;
            if (offset == middle && fault == Fault::Stall)
                ended.wait();
            // The full length was already announced, so ending here leaves the client with a short
            // body.
            if (offset == middle && (fault == Fault::Stall || fault == Fault::CutConnection))
                return false;

            char block[1 << 17];
            const std::size_t count = std::min(sizeof block, (offset < middle ? middle : size) - offset);
            file->read(block, static_cast<std::streamsize>(count));
            if (offset == middle && fault == Fault::FlippedByte)
                block[0] ^= 1;
            return sink.write(block, count);
        });
    }

    std::filesystem::path folder;
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::map<std::string, Fault> faults;
    std::vector<Request> requests;
    std::promise<void> end;
    // Shared, so that several stalled replies can wait for the same end.
    std::shared_future<void> ended = end.get_future();
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

LoopbackServer::LoopbackServer(std::filesystem::path folder) : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    state.folder = std::move(folder);
    const auto handle = [&state](const httplib::Request& request, httplib::Response& response) {
        state.Handle(request, response);
    };
    state.server.Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);
    // A connection that is kept alive would hold up the server's end.
    state.server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // A stop before the server runs would have no effect, and the join would then hang.
    while (!state.server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Wakes stalled replies first, as the thread cannot be joined while one still waits.
    m_State->end.set_value();
    m_State->server.stop();
    m_State->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_State->port) + path;
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    const std::lock_guard lock(m_State->mutex);
    m_State->replies[path] = std::move(reply);
}

void LoopbackServer::SetFault(const std::string& path, Fault fault) {
    const std::lock_guard lock(m_State->mutex);
    m_State->faults[path] = fault;
}

std::vector<LoopbackServer::Request> LoopbackServer::TakeRequests() {
    const std::lock_guard lock(m_State->mutex);
    return std::exchange(m_State->requests, {});
}

// Empties the same list as `TakeRequests`, so the methods, headers and bodies are lost.
std::vector<std::string> LoopbackServer::TakePaths() {
    std::vector<std::string> paths;
    for (const Request& request : TakeRequests())
        paths.push_back(request.path);
    return paths;
}
