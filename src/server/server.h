#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace GameServer {

struct Options {
    /// Holds the database. It is made when missing.
    std::filesystem::path dataFolder;
    /// The built content: `AOS/<version>/` and `site/`.
    std::filesystem::path contentFolder;
    /// 0 takes a free one.
    int port = 0;
    /// Epoch milliseconds, read on the server's threads. Empty for the system clock.
    std::function<std::int64_t()> clock;
    /// Seeds the game's draws, never tokens. Empty for a different seed at each start.
    std::optional<std::uint64_t> seed;
    /// Opens the release tooling's functions. While it is empty they are closed to everyone.
    std::string adminKey;
};

/// The game's backend on loopback: accounts, server functions and content. It answers on its own threads for as long
/// as it lives. docs/server.md has the contract.
class Server {
public:
    /// Empty, with the reason logged, when the database, the site's settings or the port cannot be had.
    [[nodiscard]] static std::unique_ptr<Server> Start(const Options& options);

    /// Finishes the requests under way.
    ~Server();

    /// Such as "http://127.0.0.1:40123".
    [[nodiscard]] const std::string& Address() const;

private:
    class Listener;

    explicit Server(std::unique_ptr<Listener> listener);

    std::unique_ptr<Listener> m_Listener;
};

} // namespace GameServer
