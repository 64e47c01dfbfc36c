#pragma once

#include "base/ambient.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// Takes a response's body in place of memory. Both calls come on the network thread.
class HttpSink {
public:
    virtual ~HttpSink() = default;

    /// False gives the transfer up.
    virtual bool Write(std::string_view bytes) = 0;
    /// Called once a successful response has arrived whole. Answers why it is no good, or the empty text.
    virtual std::string Finish() = 0;
};

/// The keys of a "version 4" request signature, as object stores ask for it.
struct HttpSigning {
    /// In the form that curl takes: "prefix:header prefix:region:service".
    std::string scope;
    std::string keyId;
    std::string secret;
};

struct HttpRequest {
    /// http or https, and so must be every redirect.
    std::string url;
    std::string method = "GET";
    HttpFields headers;
    std::string body;
    /// Streamed in place of `body`.
    std::filesystem::path bodyFile;
    std::optional<HttpSigning> signing;
    std::shared_ptr<HttpSink> sink;
    /// Lets `url` be a `FileUrl`. Never for an address that came from outside.
    bool allowFileUrl = false;
    std::chrono::seconds connectTimeout{15};
    /// How long the transfer may stand still.
    std::chrono::seconds stallTimeout{30};
};

struct HttpResponse {
    /// 0 when no server answered.
    int status = 0;
    /// Empty exactly when the whole response arrived, with a 2xx status.
    std::string error;
    std::string body;
};

/// A request under way, to be looked at once a frame. Dropping it gives the request up.
class HttpTransfer {
public:
    HttpTransfer(HttpTransfer&&) = default;
    HttpTransfer& operator=(HttpTransfer&& other) noexcept;
    ~HttpTransfer();

    [[nodiscard]] bool IsDone() const;
    /// From 0 to 1. While the size is unknown it stays at 0.
    [[nodiscard]] float Progress() const;
    [[nodiscard]] float UploadProgress() const;
    /// Blocks until the transfer is done.
    [[nodiscard]] const HttpResponse& Response() const;

private:
    friend class HttpClient;
    friend class HttpWorker;
    struct Job;

    explicit HttpTransfer(std::shared_ptr<Job> job) : m_Job(std::move(job)) {}

    std::shared_ptr<Job> m_Job;
};

class HttpWorker;

/// Runs any number of requests on one thread of its own, which sleeps while there are none. Where a `MainQueue`
/// exists, each request counts as background work until it is done.
class HttpClient : public Ambient<HttpClient> {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    /// Ends the requests under way with an error.
    ~HttpClient();

    [[nodiscard]] HttpTransfer Start(HttpRequest request);
    /// `completion` runs once, on the network thread.
    void Send(HttpRequest request, Completion completion);
    /// Blocks; for tools.
    [[nodiscard]] HttpResponse Fetch(HttpRequest request);

private:
    std::shared_ptr<HttpWorker> m_Worker;
};
