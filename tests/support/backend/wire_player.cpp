/*
 * Sends single HTTP requests for tests, with a new client for each call, and turns the outcome
 * into a status and a body. A player signs in while being constructed, and the uid and token from
 * that reply go into each later function call.
 */
#include "support/backend/wire_player.h"

#include <httplib.h>

namespace {

// A result without a response tests as false, so a refused connection or a timeout gives status 0
// and an empty body.
WireAnswer ToAnswer(const httplib::Result& result) {
    return result ? WireAnswer{result->status, result->body} : WireAnswer{};
}

httplib::Client Connect(const std::string& server) {
    httplib::Client client(server);
    client.set_tcp_nodelay(true);
    client.set_url_encode(false);
    client.set_read_timeout(60);
    return client;
}

} // namespace

WireAnswer HttpGet(const std::string& server, const std::string& path) {
    return ToAnswer(Connect(server).Get(path));
}

WireAnswer HttpPost(const std::string& server, const std::string& path, const std::string& body,
                    const std::string& token) {
    return ToAnswer(Connect(server).Post(path, {{"Authorization", "Bearer " + token}}, body, "application/json"));
}

WirePlayer::WirePlayer(std::string address, const std::string& credential, const std::string& provider)
    : server(std::move(address)) {
    const Json request = {{"provider", provider}, {"credential", credential}};
    const Json account = Json::parse(HttpPost(server, "/auth/sign-in", request.dump()).body);
    uid = account.at("uid");
    token = account.at("token");
}

Json WirePlayer::Call(const std::string& function, int apiType, const std::string& keys) const {
    Json request = {{"UUID", uid}, {"API_TYPE", apiType}, {"SERVER_VERSION", 1}};
    // The caller's keys are merged last, so "SERVER_VERSION":2 in `keys` replaces the 1 above.
    request.update(Json::parse("{" + keys + "}"));
    const WireAnswer answer = HttpPost(server, "/functions/" + function, request.dump(), token);
    return answer.status == 200 ? Json::parse(answer.body) : Json{{"STATUS", answer.status}};
}

int WirePlayer::Held(int item) const {
    // An item missing from the reply counts as 0, but a failed fetch has no ITEM and throws.
    return Fetch().at("ITEM").value(std::to_string(item), Json::object()).value("QTY", 0);
}
