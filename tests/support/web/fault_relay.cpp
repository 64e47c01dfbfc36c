/*
 * Listens on a loopback port, passes HTTP calls on to one server and spoils chosen ones on the
 * way. One thread accepts connections, and each connection gets a thread that reads a call, asks
 * `Take` which fault it meets, forwards it unless the fault forbids, and sends back the reply,
 * whole or damaged. The test's thread sets rules, releases held calls and collects the log through
 * the public methods. One mutex guards what these threads share, and one condition variable
 * announces held, released and finished calls as well as the end of the relay.
 */
#include "support/web/fault_relay.h"

#include <algorithm>
#include <arpa/inet.h>
#include <condition_variable>
#include <list>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <set>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

// `send` may accept just part of the data, hence the loop. `MSG_NOSIGNAL` turns a write to a
// closed connection into an error instead of a signal that would end the process. The caller is
// not told of a failure.
void SendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t sent = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
}

/// Reads more into `buffer`; false at the end of the stream or on an error.
bool ReadMore(int fd, std::string& buffer) {
    char block[1 << 16];
    const ssize_t count = recv(fd, block, sizeof block, 0);
    if (count <= 0)
        return false;
    buffer.append(block, static_cast<std::size_t>(count));
    return true;
}

// May read past `size`; what is beyond it stays in `buffer` for the caller.
bool ReadUntilSize(int fd, std::string& buffer, std::size_t size) {
    while (buffer.size() < size)
        if (!ReadMore(fd, buffer))
            return false;
    return true;
}

/// The length of the head with its blank line, once `buffer` holds all of it.
std::optional<std::size_t> ReadHead(int fd, std::string& buffer) {
    for (;;) {
        // Looks before it reads, because the buffer may already hold the next head. Reading first
        // could then wait for bytes that do not come.
        if (const std::size_t end = buffer.find(kEndOfHead); end != std::string::npos)
            return end + kEndOfHead.size();
        if (!ReadMore(fd, buffer))
            return std::nullopt;
    }
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The `unsigned char` matters: `tolower` is undefined for negative values other than `EOF`.
    // The length stays the same, so an offset found in the lower-case copy fits the text it came
    // from.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

/// The value of a header of the head, in lower case, or empty.
std::string HeaderValue(std::string_view head, std::string_view name) {
    const std::string lower = Lower(head);
    // The leading line break ties the name to the start of a line, so `Length` does not match
    // inside `Content-Length`.
    const std::string key = "\r\n" + Lower(name) + ":";
    const std::size_t at = lower.find(key);
    if (at == std::string::npos)
        return {};
    std::size_t begin = at + key.size();
    const std::size_t end = lower.find("\r\n", begin);
    while (begin < end && lower[begin] == ' ')
        ++begin;
    return lower.substr(begin, end - begin);
}

/// Drops one header line from the head.
std::string WithoutHeader(std::string head, std::string_view name) {
    const std::string key = "\r\n" + Lower(name) + ":";
    const std::size_t at = Lower(head).find(key);
    // Erases from the line break before the header up to the one after it, which then separates
    // the neighbours. The `+ 2` steps over the first break, which the search would otherwise find
    // again.
    if (at != std::string::npos)
        head.erase(at, head.find("\r\n", at + 2) - at);
    return head;
}

// One reply of the server, split so that the faults can damage the body and leave the head alone.
struct Message {
    std::string head;
    /// As it came, chunked or not.
    std::string body;
    /// Its end is the end of the connection.
    bool closes = false;
};

/// Reads a chunked body, as it came, into `body`; `buffer` holds what follows the head.
bool ReadChunked(int fd, std::string& buffer, std::string& body) {
    // `at` is the start of the current size line. For `5\r\nhello\r\n0\r\n\r\n` the first line
    // ends at 1, so the next starts at 1 + 2 + 5 + 2 = 10; it says 0, the blank line is found at
    // 11, and the body is 15 bytes.
    std::size_t at = 0;
    for (;;) {
        std::size_t lineEnd;
        while ((lineEnd = buffer.find("\r\n", at)) == std::string::npos)
            if (!ReadMore(fd, buffer))
                return false;
        // The number is hexadecimal, and parsing stops at the first other character, so an
        // extension after a semicolon is ignored.
        const std::size_t size = std::stoul(buffer.substr(at, lineEnd - at), nullptr, 16);
        if (size == 0) {
            // The last chunk, then any trailers, then a blank line.
            std::size_t end;
            // Starts at the end of the size line, because without trailers that very line break is
            // the first half of the blank line.
            while ((end = buffer.find(kEndOfHead, lineEnd)) == std::string::npos)
                if (!ReadMore(fd, buffer))
                    return false;
            body = buffer.substr(0, end + kEndOfHead.size());
            buffer.erase(0, body.size());
            return true;
        }
        at = lineEnd + 2 + size + 2;
        if (!ReadUntilSize(fd, buffer, at))
            return false;
    }
}

/// Reads a reply to a call of `method`; empty when the server ended before it was whole.
std::optional<Message> ReadReply(int fd, std::string_view method) {
    std::string buffer;
    const std::optional<std::size_t> headSize = ReadHead(fd, buffer);
    if (!headSize)
        return std::nullopt;
    Message reply{.head = buffer.substr(0, *headSize)};
    buffer.erase(0, *headSize);
    // The number after the first space: `HTTP/1.1 204 No Content` gives 204.
    const int status = std::atoi(reply.head.c_str() + reply.head.find(' ') + 1);
    // The server's connection is the relay's own, used once; the client's stays open unless the body runs to its end.
    reply.head = WithoutHeader(std::move(reply.head), "Connection");
    // These replies have no body even if their head states a length; waiting for one would block.
    if (method == "HEAD" || status == 204 || status == 304)
        return reply;
    // Comes before the length, since chunks mark their own end.
    if (HeaderValue(reply.head, "Transfer-Encoding") == "chunked")
        return ReadChunked(fd, buffer, reply.body) ? std::optional(std::move(reply)) : std::nullopt;
    if (const std::string length = HeaderValue(reply.head, "Content-Length"); !length.empty()) {
        const std::size_t size = std::stoul(length);
        if (!ReadUntilSize(fd, buffer, size))
            return std::nullopt;
        reply.body = buffer.substr(0, size);
        return reply;
    }
    // With neither chunks nor a length, the body runs until the server closes.
    while (ReadMore(fd, buffer)) {
    }
    reply.body = std::move(buffer);
    reply.closes = true;
    return reply;
}

// Returns a connected socket that the caller must close, or -1. `TCP_NODELAY` sends small writes
// without waiting to gather more.
int ConnectTo(const sockaddr_in& address) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

std::string StatusReply(std::string_view status) {
    return "HTTP/1.1 " + std::string(status) + "\r\nContent-Length: 0\r\n\r\n";
}

} // namespace

// What the threads share. `server`, `listener` and `port` are set before the acceptor starts and
// are read without the lock; the rules, the log, the held calls, the clients and the stop flag are
// used under `mutex`.
struct FaultRelay::State {
    // `count` is how many more calls the rule applies to. A rule that is used up stays in the list
    // and is passed over.
    struct Rule {
        std::string prefix;
        Fault fault;
        int count;
        std::string body;
    };

    // `Release` sets `released` to let the call go on, and `Finish` sets `done` once the server
    // has dealt with it.
    struct Held {
        bool released = false;
        bool done = false;
    };

    sockaddr_in server{};
    int listener = -1;
    int port = 0;

    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    std::vector<Rule> rules;
    /// The bodies of the calls whose replies `LoseForGood` lost.
    std::set<std::string> lostForGood;
    std::vector<Call> calls;
    std::list<std::shared_ptr<Held>> held;
    // The sockets now being served, so that the destructor can wake the threads blocked on them.
    std::set<int> clients;
    std::vector<std::thread> threads;
    std::thread acceptor;

    void Accept() {
        for (;;) {
            const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            const std::lock_guard lock(mutex);
            // Checked under the lock that guards `clients`. A connection arriving at the end is
            // therefore either listed in time for the destructor to shut it down, or closed here.
            if (stopping) {
                if (client >= 0)
                    close(client);
                return;
            }
            if (client < 0)
                continue;
            const int one = 1;
            setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            clients.insert(client);
            // Finished threads stay in the list until the destructor joins them.
            threads.emplace_back([this, client] { Serve(client); });
        }
    }

    /// The fault that the call meets, and the body that it is answered with in place of the server's.
    std::pair<Fault, std::string> Take(const Call& call) {
        // The caller holds `mutex`. This test comes before the rules and goes by the body alone,
        // so a repeat of a lost call is reset even when it matches no rule or uses another path.
        if (lostForGood.contains(call.body))
            return {Fault::ResetBefore, ""};
        // The first rule that fits and has calls left wins, so rules for the same prefix take
        // effect in the order in which they were added.
        for (Rule& rule : rules)
            if (rule.count > 0 && call.path.starts_with(rule.prefix)) {
                --rule.count;
                if (rule.fault != Fault::LoseForGood)
                    return {rule.fault, rule.body};
                // The first time, the server still gets the call and just the reply is lost; from
                // then on the same body is reset before it reaches the server. The log shows
                // `DropReply` and then `ResetBefore`.
                lostForGood.insert(call.body);
                return {Fault::DropReply, ""};
            }
        return {Fault::None, ""};
    }

    /// Waits for `Release`; false when the relay ends first.
    bool AwaitRelease(const std::shared_ptr<Held>& entry) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return entry->released || stopping; });
        // The end of the relay outweighs a release, so a call let go at that moment is not
        // forwarded.
        return !stopping;
    }

    void Finish(const std::shared_ptr<Held>& entry) {
        const std::lock_guard lock(mutex);
        entry->done = true;
        // Removed from the list here, but `Release` still holds its own pointer and can read
        // `done`.
        held.remove(entry);
        changed.notify_all();
    }

    /// Serves the calls of one kept-alive connection until it ends or a fault ends it.
    void Serve(int client) {
        // Lives as long as the connection, because one read may bring the start of the next call
        // along with the present one.
        std::string buffer;
        while (ServeOne(client, buffer)) {
        }
        // Removed and closed under one lock, so the destructor cannot shut down a descriptor
        // number that has already been reused.
        const std::lock_guard lock(mutex);
        clients.erase(client);
        close(client);
    }

    bool ServeOne(int client, std::string& buffer) {
        const std::optional<std::size_t> headSize = ReadHead(client, buffer);
        if (!headSize)
            return false;
        std::string head = buffer.substr(0, *headSize);
        buffer.erase(0, *headSize);
        // Such a client waits for this go-ahead before it sends the body. The header is then
        // dropped, or the server might send its own `100 Continue`, which `ReadReply` would take
        // for the reply.
        if (HeaderValue(head, "Expect") == "100-continue") {
            SendAll(client, "HTTP/1.1 100 Continue\r\n\r\n");
            head = WithoutHeader(std::move(head), "Expect");
        }
        const std::string length = HeaderValue(head, "Content-Length");
        const std::size_t bodySize = length.empty() ? 0 : std::stoul(length);
        if (!ReadUntilSize(client, buffer, bodySize))
            return false;

        Call call;
        call.body = buffer.substr(0, bodySize);
        buffer.erase(0, bodySize);
        const std::size_t methodEnd = head.find(' ');
        call.method = head.substr(0, methodEnd);
        // The path ends before the query: `GET /a/b?x=1 HTTP/1.1` gives `/a/b`. The head itself is
        // forwarded with the query still in it.
        const std::size_t pathEnd = head.find_first_of(" ?", methodEnd + 1);
        call.path = head.substr(methodEnd + 1, pathEnd - methodEnd - 1);

        std::shared_ptr<Held> entry;
        std::string replacement;
        {
            // Choosing the fault and logging the call under one lock keeps the log in the order in
            // which rules were used up. A held call is thus in the log before it is released.
            const std::lock_guard lock(mutex);
            std::tie(call.fault, replacement) = Take(call);
            calls.push_back(call);
            if (call.fault == Fault::Hold || call.fault == Fault::Abandon) {
                entry = held.emplace_back(std::make_shared<Held>());
                // Wakes `AwaitHeld`, which counts these entries.
                changed.notify_all();
            }
        }

        switch (call.fault) {
        case Fault::ResetBefore: {
            // A linger time of zero makes the close in `Serve` reset the connection instead of
            // ending it in order. The server does not see the call.
            const linger reset{.l_onoff = 1, .l_linger = 0};
            setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            return false;
        }
        case Fault::ServerError: SendAll(client, StatusReply("500 Internal Server Error")); return true;
        case Fault::Unavailable: SendAll(client, StatusReply("503 Service Unavailable")); return true;
        // The client loses its connection at once, but the call waits like a held one and still
        // reaches the server after `Release`. The reply then has nowhere to go.
        case Fault::Abandon: shutdown(client, SHUT_RDWR); [[fallthrough]];
        case Fault::Hold:
            if (!AwaitRelease(entry))
                return false;
            break;
        default: break;
        }

        // From here on the server has been asked to carry out the call, whatever becomes of the
        // reply.
        const std::optional<Message> reply = Forward(head + call.body, call.method);
        // Done as soon as the server has answered or failed, before the client is sent anything.
        if (entry)
            Finish(entry);
        if (!reply) {
            SendAll(client, StatusReply("502 Bad Gateway"));
            return false;
        }
        switch (call.fault) {
        case Fault::DropReply: return false;
        // The head goes out unchanged, so with a stated length of 10 the client gets 5 bytes and
        // then the end of the connection.
        case Fault::CutBody: SendAll(client, reply->head + reply->body.substr(0, reply->body.size() / 2)); return false;
        case Fault::FlipByte: {
            std::string body = reply->body;
            // Changes one bit and no length: `abcd` becomes `abbd`. An empty body passes through
            // unchanged.
            if (!body.empty())
                body[body.size() / 2] = static_cast<char>(body[body.size() / 2] ^ 0x01);
            SendAll(client, reply->head + body);
            break;
        }
        case Fault::Replace:
            // The server's status and headers are discarded along with its body, though it did
            // receive the call.
            SendAll(client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                std::to_string(replacement.size()) + "\r\n\r\n" + replacement);
            break;
        default: SendAll(client, reply->head + reply->body); break;
        }
        // A body without a stated end is finished for the client only when the connection closes.
        return !reply->closes;
    }

    /// Sends one call to the server on a connection of its own and reads its whole reply.
    [[nodiscard]] std::optional<Message> Forward(const std::string& request, std::string_view method) const {
        const int upstream = ConnectTo(server);
        if (upstream < 0)
            return std::nullopt;
        SendAll(upstream, request);
        std::optional<Message> reply = ReadReply(upstream, method);
        close(upstream);
        return reply;
    }
};

FaultRelay::FaultRelay(const std::string& server) : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    const std::size_t colon = server.rfind(':');
    if (!server.starts_with("http://") || colon == std::string::npos)
        throw std::invalid_argument("A relay needs an address such as http://127.0.0.1:80");
    state.server.sin_family = AF_INET;
    state.server.sin_port = htons(static_cast<std::uint16_t>(std::stoi(server.substr(colon + 1))));
    if (inet_pton(AF_INET, server.substr(7, colon - 7).c_str(), &state.server.sin_addr) != 1)
        state.server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    state.listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose a free port, which `getsockname` reads back below.
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof local;
    if (bind(state.listener, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        listen(state.listener, 64) != 0 || getsockname(state.listener, reinterpret_cast<sockaddr*>(&local), &size) != 0)
        throw std::runtime_error("The relay found no port");
    state.port = ntohs(local.sin_port);
    // Started last, when the fields that it reads without the lock are set. The state is on the
    // heap, so the reference stays valid until the destructor has joined the thread.
    state.acceptor = std::thread([&state] { state.Accept(); });
}

FaultRelay::~FaultRelay() {
    State& state = *m_State;
    {
        // The lock must be given up before the joins below, because the threads need it in order
        // to finish. Shutting the sockets down ends blocked reads, and the notification ends waits
        // for a release.
        const std::lock_guard lock(state.mutex);
        state.stopping = true;
        for (const int client : state.clients)
            shutdown(client, SHUT_RDWR);
        state.changed.notify_all();
    }
    // Wakes the blocked `accept4`; the acceptor then sees `stopping` and returns.
    shutdown(state.listener, SHUT_RDWR);
    state.acceptor.join();
    close(state.listener);
    // No new threads start once the acceptor has ended.
    for (std::thread& thread : state.threads)
        thread.join();
}

std::string FaultRelay::Address() const {
    return "http://127.0.0.1:" + std::to_string(m_State->port);
}

void FaultRelay::Break(std::string pathPrefix, Fault fault, int count) {
    const std::lock_guard lock(m_State->mutex);
    // Added behind the existing rules, so it has its turn when those that fit the same call are
    // used up. An empty prefix fits any path.
    m_State->rules.push_back({std::move(pathPrefix), fault, count, ""});
}

void FaultRelay::Answer(std::string pathPrefix, std::string body, int count) {
    const std::lock_guard lock(m_State->mutex);
    m_State->rules.push_back({std::move(pathPrefix), Fault::Replace, count, std::move(body)});
}

// Affects later calls. Those already held stay held until `Release`, and the log is kept.
void FaultRelay::Heal() {
    const std::lock_guard lock(m_State->mutex);
    m_State->rules.clear();
    m_State->lostForGood.clear();
}

bool FaultRelay::AwaitHeld(int count, std::chrono::milliseconds limit) {
    std::unique_lock lock(m_State->mutex);
    return m_State->changed.wait_for(lock, limit, [&] {
        // Released calls that the server has not yet answered do not count. False means that the
        // limit passed first.
        return std::ranges::count_if(m_State->held, [](const auto& entry) { return !entry->released; }) >= count;
    });
}

// Lets the held calls go one at a time, oldest first, and returns how many. Waiting for each to
// finish makes the server receive them in the order in which they were held.
int FaultRelay::Release() {
    std::unique_lock lock(m_State->mutex);
    int count = 0;
    for (;;) {
        // Searched anew each round, because the list may change while the wait below gives up the
        // lock. Calls held in the meantime are released too.
        const auto next = std::ranges::find_if(m_State->held, [](const auto& entry) { return !entry->released; });
        if (next == m_State->held.end())
            return count;
        // A copy of the pointer, since `Finish` removes the entry from the list while this waits
        // on it.
        const std::shared_ptr<State::Held> entry = *next;
        entry->released = true;
        ++count;
        m_State->changed.notify_all();
        // After ten seconds without an end it goes on to the next call, and the slow one is still
        // counted.
        m_State->changed.wait_for(lock, std::chrono::seconds(10), [&] { return entry->done; });
    }
}

std::vector<FaultRelay::Call> FaultRelay::TakeCalls() {
    const std::lock_guard lock(m_State->mutex);
    // Empties the log as it returns it, so the next call brings only what came since.
    return std::exchange(m_State->calls, {});
}
