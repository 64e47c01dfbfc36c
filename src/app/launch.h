#pragma once

#include "platform/graphics/image.h"
#include "server/server.h"

#include <span>

/// What the command line says. The game and its test driver take the same options.
struct LaunchOptions {
    /// Reads the arguments. When they are wrong or ask for help, that has been printed and `exitCode` is set.
    [[nodiscard]] static LaunchOptions Parse(std::span<char*> arguments, bool takesSeed);

    std::filesystem::path dataFolder;
    /// Empty: the local server runs inside the game.
    std::string backend;
    /// Empty: the backend serves the content.
    std::string contentUrl;
    std::optional<ImageSize> windowSize;
    std::optional<std::uint64_t> seed;
    std::optional<int> exitCode;
};

/// What must stand before a host can run the game: the data folder, held against a second copy, and a backend.
class Launch {
public:
    /// Null, with one line logged, when either cannot be had. `serverClock` is empty for the system's.
    [[nodiscard]] static std::unique_ptr<Launch> Prepare(const LaunchOptions& options,
                                                         std::function<std::int64_t()> serverClock = {});
    ~Launch();

    /// Inside a host: connects the local services and opens the start scene, then calls `run`. Answers the exit code.
    [[nodiscard]] int Play(const std::function<void()>& run) const;

private:
    explicit Launch(LaunchOptions options) : m_Options(std::move(options)) {}

    [[nodiscard]] bool LockDataFolder();

    LaunchOptions m_Options;
    int m_LockFile = -1;
    std::unique_ptr<GameServer::Server> m_Server;
};
