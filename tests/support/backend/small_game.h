#pragma once

#include "server/server.h"
#include "support/basics/temp_folder.h"

#include <atomic>
#include <map>

/// The tables of a very small game, as JSON texts by name. small_game.cpp is the place to read their numbers.
[[nodiscard]] const std::map<std::string, std::string>& SmallGameTables();

/// Writes that game's `site/server.json` and bundle version 1 under `folder`.
void WriteSmallGame(const std::filesystem::path& folder);

/// The real server with the small game, on a clock that the test moves.
class SmallGameServer {
public:
    static constexpr std::int64_t kSecond = 1000;
    static constexpr std::int64_t kHour = 3600 * kSecond;
    static constexpr std::int64_t kDay = 24 * kHour;
    /// A noon, UTC.
    static constexpr std::int64_t kStart = 20'000 * kDay + 12 * kHour;

    explicit SmallGameServer(const std::string& adminKey = "");

    /// Starts a new server on the same data.
    void Restart(const std::string& adminKey = "");
    [[nodiscard]] const std::string& Address() const { return m_Server->Address(); }

    TempFolder folder;
    std::atomic<std::int64_t> now = kStart;

private:
    std::unique_ptr<GameServer::Server> m_Server;
};
