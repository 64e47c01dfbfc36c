#pragma once

#include "base/json.h"

#include <nlohmann/json.hpp>

struct WireAnswer {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
};

[[nodiscard]] WireAnswer HttpGet(const std::string& server, const std::string& path);
WireAnswer HttpPost(const std::string& server, const std::string& path, const std::string& body,
                    const std::string& token = "");

/// A signed-in player who talks to the server over bare HTTP, with none of the game's client.
struct WirePlayer {
    WirePlayer(std::string server, const std::string& credential, const std::string& provider = "guest");

    /// `keys` is the inside of a JSON object. Gives the reply, or {"STATUS": n} for any status but 200.
    Json Call(const std::string& function, int apiType, const std::string& keys = "") const;
    [[nodiscard]] Json Fetch() const { return Call("user", 1); }
    [[nodiscard]] int Held(int item) const;

    std::string server;
    std::string uid;
    std::string token;
};
