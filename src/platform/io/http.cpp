/*
 * Runs HTTP requests through curl on one network thread. A request becomes a shared `Job`, which
 * `Add` queues under a mutex before it wakes the thread. There an `Exchange` ties the job to a
 * curl handle and feeds the arriving bytes and the progress back to it. Each round starts queued
 * jobs, ends cancelled ones, lets curl work and concludes what has finished. The destructor of the
 * `Exchange` is what finishes a job, whether it succeeded, failed or was given up.
 */
#include "platform/io/http.h"

#include "base/format.h"
#include "base/main_queue.h"

#include <curl/curl.h>

#include <atomic>
#include <climits>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

namespace {

constexpr const char* kWebProtocols = "http,https";
constexpr const char* kCancelled = "The request was given up";
constexpr long kMaxRedirects = 8;
constexpr long kSinkBufferSize = 512 * 1024;
constexpr std::size_t kMaxBodyInMemory = std::size_t{64} << 20;

bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

float Fraction(curl_off_t done, curl_off_t total) {
    return total > 0 ? static_cast<float>(static_cast<double>(done) / static_cast<double>(total)) : 0;
}

} // namespace

/// What the caller and the network thread share. `response` is the network thread's until `done` is set.
struct HttpTransfer::Job {
    // Clearing the request lets go of the sink and the body before the completion runs. The
    // response must be final before `done` is set, since a caller may read it from then on. The
    // ticket goes last, so the main queue counts the work until the completion is over.
    void Finish(std::string error) {
        response.error = std::move(error);
        if (response.error.empty())
            progress = uploadProgress = 1;
        request = {};
        RunOnce(completion, response);
        done = true;
        done.notify_all();
        ticket = {};
    }

    HttpRequest request;
    HttpClient::Completion completion;
    MainQueue::Ticket ticket;
    std::weak_ptr<HttpWorker> worker;
    HttpResponse response;
    std::atomic<float> progress = 0;
    std::atomic<float> uploadProgress = 0;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> done = false;
};

/// The network thread.
class HttpWorker : public std::enable_shared_from_this<HttpWorker> {
    using Job = HttpTransfer::Job;

public:
    // `m_Thread` is declared last, so `Run` finds the other members already built.
    HttpWorker() : m_Multi(curl_multi_init()), m_Thread([this] { Run(); }) {}

    ~HttpWorker() {
        // Set before the wake-up: a thread that woke and still saw false would go back to sleep,
        // and `join` would hang.
        m_Stopping = true;
        Wake();
        m_Thread.join();
        curl_multi_cleanup(m_Multi);
    }

    std::shared_ptr<Job> Add(HttpRequest request, HttpClient::Completion completion) {
        auto job = std::make_shared<Job>();
        job->request = std::move(request);
        job->completion = std::move(completion);
        job->worker = weak_from_this();
        // Taken before the job is queued, since the network thread may finish the job, and reset
        // the ticket, as soon as it sees it.
        if (MainQueue::Exists())
            job->ticket = MainQueue::Current().BeginWork();
        {
            const std::lock_guard lock(m_Mutex);
            m_Waiting.push_back(job);
        }
        Wake();
        return job;
    }

    void Wake() { curl_multi_wakeup(m_Multi); }

private:
    class Exchange;

    void Run();
    void StartWaiting();
    void EndFinished();
    void EndCancelled();

    CURLM* m_Multi;
    std::mutex m_Mutex;
    std::vector<std::shared_ptr<Job>> m_Waiting;
    std::map<CURL*, std::unique_ptr<Exchange>> m_Running;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

/// One job as curl runs it. The job is finished when this is destroyed: as given up, unless `Conclude` came first.
class HttpWorker::Exchange {
public:
    Exchange(CURLM* multi, std::shared_ptr<Job> job) : m_Multi(multi), m_Job(std::move(job)) {}

    ~Exchange() {
        // The handle goes first, for it still points at the headers, the body file and the
        // request's body, which `Finish` clears.
        curl_multi_remove_handle(m_Multi, m_Easy);
        curl_easy_cleanup(m_Easy);
        curl_slist_free_all(m_Headers);
        if (m_BodyFile)
            std::fclose(m_BodyFile);
        m_Job->Finish(std::move(m_Error));
    }

    [[nodiscard]] CURL* Handle() const { return m_Easy; }
    [[nodiscard]] bool IsCancelled() const { return m_Job->cancelled; }

    bool Begin() {
        const HttpRequest& request = m_Job->request;
        SetConnection(request);
        SetHeaders(request);
        SetCallbacks();
        if (!SetBody(request)) {
            m_Error = "Cannot read " + request.bodyFile.string();
            return false;
        }
        return curl_multi_add_handle(m_Multi, m_Easy) == CURLM_OK;
    }

    void Conclude(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        m_Job->response.status = static_cast<int>(status);

        // A file URL has no HTTP status, so 0 counts as success there. Otherwise the hundreds
        // decide: 204 / 100 is 2 and passes, 304 / 100 is 3 and fails.
        const bool isFile = status == 0 && m_Job->request.allowFileUrl;
        if (result != CURLE_OK)
            m_Error = m_Detail[0] ? m_Detail : curl_easy_strerror(result);
        else if (status / 100 != 2 && !isFile)
            m_Error = Format("HTTP status {0}", status);
        else
            m_Error = m_Job->request.sink ? m_Job->request.sink->Finish() : "";
    }

private:
    // curl takes this argument as a variadic one, without conversion, so `T` must be exactly the
    // type that the option expects: hence the `1L` and the casts to `long` and `curl_off_t`.
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(m_Easy, option, value);
    }

    void SetConnection(const HttpRequest& request) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, request.allowFileUrl ? "http,https,file" : kWebProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeout.count()));
        // Gives up once the speed stays below 1 byte a second for the stall timeout. The total
        // time has no limit, so a slow but steady download may go on.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallTimeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        if (request.sink)
            Set(CURLOPT_BUFFERSIZE, kSinkBufferSize);
        if (IsLoopback(request.url))
            Set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
    }

    void SetHeaders(const HttpRequest& request) {
        // Without this, curl holds a large body back for a round trip. But curl 7 would sign the header that it leaves
        // out, and a store would refuse that signature.
        if (!request.signing)
            m_Headers = curl_slist_append(m_Headers, "Expect:");
        for (const auto& [name, value] : request.headers)
            m_Headers = curl_slist_append(m_Headers, (name + ": " + value).c_str());
        Set(CURLOPT_HTTPHEADER, m_Headers);

        if (request.signing) {
            Set(CURLOPT_AWS_SIGV4, request.signing->scope.c_str());
            Set(CURLOPT_USERNAME, request.signing->keyId.c_str());
            Set(CURLOPT_PASSWORD, request.signing->secret.c_str());
        }
    }

    bool SetBody(const HttpRequest& request) {
        if (request.method == "GET")
            return true;
        if (request.method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
            return true;
        }
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
        if (request.bodyFile.empty()) {
            // The explicit size lets the body hold zero bytes. curl does not copy the body, so it
            // must stay untouched in the job until the handle is cleaned up.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
            return true;
        }

        std::error_code error;
        Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(std::filesystem::file_size(request.bodyFile, error)));
        m_BodyFile = std::fopen(request.bodyFile.c_str(), "rbe");
        Set(CURLOPT_UPLOAD, 1L);
        Set(CURLOPT_READDATA, m_BodyFile);
        return m_BodyFile && !error;
    }

    void SetCallbacks() {
        Set(CURLOPT_ERRORBUFFER, m_Detail);
        Set(CURLOPT_WRITEFUNCTION, &OnBytes);
        Set(CURLOPT_WRITEDATA, m_Job.get());
        Set(CURLOPT_NOPROGRESS, 0L);
        Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
        Set(CURLOPT_XFERINFODATA, m_Job.get());
    }

    static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* data) {
        Job& job = *static_cast<Job*>(data);
        // Returning anything but `count` makes curl fail the transfer. The bytes of an error page
        // come here too, so a sink learns only from `Finish` that they were good.
        if (job.request.sink)
            return job.request.sink->Write({bytes, count}) ? count : 0;
        if (job.response.body.size() + count > kMaxBodyInMemory)
            return 0;
        job.response.body.append(bytes, count);
        return count;
    }

    static int OnProgress(void* data, curl_off_t toReceive, curl_off_t received, curl_off_t toSend, curl_off_t sent) {
        Job& job = *static_cast<Job*>(data);
        job.progress = Fraction(received, toReceive);
        job.uploadProgress = Fraction(sent, toSend);
        return 0;
    }

    CURLM* m_Multi;
    std::shared_ptr<Job> m_Job;
    CURL* m_Easy = curl_easy_init();
    curl_slist* m_Headers = nullptr;
    std::FILE* m_BodyFile = nullptr;
    std::string m_Error = kCancelled;
    char m_Detail[CURL_ERROR_SIZE] = {};
};

void HttpWorker::Run() {
    while (!m_Stopping) {
        StartWaiting();
        EndCancelled();
        int running = 0;
        curl_multi_perform(m_Multi, &running);
        EndFinished();
        // Returns as soon as a socket, one of curl's own timers or `Wake` asks for it.
        curl_multi_poll(m_Multi, nullptr, 0, INT_MAX, nullptr);
    }
    // Jobs still in the queue become exchanges too, so that clearing the map finishes them along
    // with the running ones.
    StartWaiting();
    m_Running.clear();
}

void HttpWorker::StartWaiting() {
    // Takes the whole queue and unlocks before a job starts: a failed `Begin` runs the completion
    // in the loop below, and a completion that sends another request locks this same mutex.
    std::unique_lock lock(m_Mutex);
    auto waiting = std::exchange(m_Waiting, {});
    lock.unlock();

    for (auto& job : waiting) {
        auto exchange = std::make_unique<Exchange>(m_Multi, std::move(job));
        // After a failed start the exchange stays here, and the end of its scope finishes the job
        // with the error.
        if (CURL* handle = exchange->Handle(); exchange->Begin())
            m_Running.emplace(handle, std::move(exchange));
    }
}

void HttpWorker::EndFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_Multi, &left)) {
        // Once out of the map, the exchange dies at the end of this round. That invalidates
        // `message`, so the result is passed on first.
        const auto finished = m_Running.extract(message->easy_handle);
        finished.mapped()->Conclude(message->data.result);
    }
}

void HttpWorker::EndCancelled() {
    std::erase_if(m_Running, [](const auto& entry) { return entry.second->IsCancelled(); });
}

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
    // `replaced` takes over the old job, and its destructor gives that request up; a defaulted
    // assignment would let go of the job without cancelling it.
    const HttpTransfer replaced(std::exchange(m_Job, std::move(other.m_Job)));
    return *this;
}

HttpTransfer::~HttpTransfer() {
    if (!m_Job || m_Job->done)
        return;
    // Set before the wake-up, so that the thread sees it when it looks. Nothing waits here: a sink
    // may still get bytes for a moment.
    m_Job->cancelled = true;
    if (const auto worker = m_Job->worker.lock())
        worker->Wake();
}

bool HttpTransfer::IsDone() const {
    return m_Job->done;
}

float HttpTransfer::Progress() const {
    return m_Job->progress;
}

float HttpTransfer::UploadProgress() const {
    return m_Job->uploadProgress;
}

const HttpResponse& HttpTransfer::Response() const {
    m_Job->done.wait(false);
    return m_Job->response;
}

HttpClient::HttpClient() {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Worker = std::make_shared<HttpWorker>();
}

HttpClient::~HttpClient() = default;

HttpTransfer HttpClient::Start(HttpRequest request) {
    return HttpTransfer(m_Worker->Add(std::move(request), nullptr));
}

void HttpClient::Send(HttpRequest request, Completion completion) {
    // The returned job is dropped: with no `HttpTransfer` to cancel it, the request runs until it
    // ends or the client does.
    m_Worker->Add(std::move(request), std::move(completion));
}

HttpResponse HttpClient::Fetch(HttpRequest request) {
    // The temporary transfer lives until the response is copied out, so it is done by the time it
    // is destroyed and cancels nothing.
    return Start(std::move(request)).Response();
}
