#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real web server on a free loopback port that serves a folder, remembers what it was asked and misbehaves on
/// demand.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string location;
    };

    /// `Stall` sends half of the file and then nothing more until the server ends.
    enum class Fault { None, NotFound, ServerError, CutConnection, FlippedByte, Stall };

    explicit LoopbackServer(std::filesystem::path folder = {});
    ~LoopbackServer();

    /// `path` starts with "/".
    [[nodiscard]] std::string Url(const std::string& path = "/") const;

    /// Answers that path in place of the folder.
    void Answer(const std::string& path, Reply reply);
    void SetFault(const std::string& path, Fault fault);

    /// The requests since the last call of either, in order.
    std::vector<Request> TakeRequests();
    std::vector<std::string> TakePaths();

private:
    struct State;

    std::unique_ptr<State> m_State;
};
