#include "server/server.h"

#include "base/log.h"
#include "server/backend.h"

#include <httplib.h>

namespace GameServer {

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kMaxPlayerBody = 64 << 10;
constexpr std::size_t kMaxAdminBody = 16 << 20;
constexpr int kPatienceSeconds = 2;

std::string BearerToken(const httplib::Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : std::string();
}

/// The body is counted as it is unpacked, so neither chunks nor compression get round the limit. What lies beyond it is
/// read and dropped, because a client that is cut off while it sends never sees the answer.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& read, std::size_t limit) {
    std::string body;
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding"))
        return body;
    Expect(!request.is_multipart_form_data(), Status::BadRequest);
    std::size_t size = 0;
    const bool isWhole = read([&](const char* bytes, std::size_t count) {
        size += count;
        if (size <= limit)
            body.append(bytes, count);
        return size <= kMaxAdminBody;
    });
    Expect(size <= limit, Status::TooLarge);
    Expect(isWhole, Status::BadRequest);
    return body;
}

} // namespace

class Server::Listener {
public:
    explicit Listener(const Options& options) : m_Backend(options) {
        Bind(options.port);
        m_Backend.SetAddress(m_Address);

        m_Http.set_file_extension_and_mimetype_mapping("php", "text/html");
        m_Http.set_mount_point("/content", options.contentFolder);
        m_Http.set_mount_point("/", options.contentFolder / "site");
        Route("/auth/([\\w-]+)", &Backend::Authenticate);
        Route("/functions/(\\w+)", &Backend::CallFunction);

        m_Thread = std::thread([this] { m_Http.listen_after_bind(); });
        // A stop that comes before the loop has begun would be missed.
        while (!m_Http.is_running())
            std::this_thread::yield();
    }

    ~Listener() {
        m_Http.stop();
        m_Thread.join();
    }

    [[nodiscard]] const std::string& Address() const { return m_Address; }

private:
    using Handler = std::string (Backend::*)(const std::string&, const std::string&, const std::string&);

    void Bind(int port) {
        // The library polls a connection that is kept alive, and waits it out before it stops.
        m_Http.set_keep_alive_max_count(1);
        m_Http.set_keep_alive_timeout(kPatienceSeconds);
        m_Http.set_read_timeout(kPatienceSeconds);
        m_Http.set_tcp_nodelay(true);
        // Its own options would let two servers share a port.
        m_Http.set_socket_options([this](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            m_Socket = socket;
        });

        const int bound = port == 0 ? m_Http.bind_to_any_port(kHost) : m_Http.bind_to_port(kHost, port) ? port : -1;
        // Its backlog of five would hold the sixth caller of a burst back for a second.
        if (bound < 0 || listen(m_Socket, SOMAXCONN) != 0)
            throw std::runtime_error(Format("cannot listen on port {0}", port));
        m_Address = Format("http://{0}:{1}", kHost, bound);
    }

    void Route(const char* pattern, Handler handler) {
        m_Http.Post(pattern, [this, handler](const httplib::Request& request, httplib::Response& response,
                                             const httplib::ContentReader& read) {
            try {
                const std::string token = BearerToken(request);
                const std::string body =
                    ReadBody(request, read, m_Backend.IsAdmin(token) ? kMaxAdminBody : kMaxPlayerBody);
                response.set_content((m_Backend.*handler)(request.matches[1], token, body), "application/json");
            } catch (const Failure& failure) {
                response.status = static_cast<int>(failure.status);
            } catch (const std::exception& error) {
                Log::Error("The server failed on {0}: {1}", request.path, error.what());
                response.status = static_cast<int>(Status::ServerFault);
            }
        });
    }

    Backend m_Backend;
    httplib::Server m_Http;
    socket_t m_Socket = INVALID_SOCKET;
    std::string m_Address;
    std::thread m_Thread;
};

std::unique_ptr<Server> Server::Start(const Options& options) {
    try {
        return std::unique_ptr<Server>(new Server(std::make_unique<Listener>(options)));
    } catch (const std::exception& error) {
        Log::Error("The server cannot start: {0}", error.what());
        return nullptr;
    }
}

Server::Server(std::unique_ptr<Listener> listener) : m_Listener(std::move(listener)) {}

Server::~Server() = default;

const std::string& Server::Address() const {
    return m_Listener->Address();
}

} // namespace GameServer
