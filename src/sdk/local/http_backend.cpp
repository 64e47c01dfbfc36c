#include "sdk/local/http_backend.h"

#include "base/files.h"
#include "base/log.h"
#include "base/record.h"
#include "platform/io/http.h"
#include "sdk/local/kept_secret.h"

#include <mutex>

namespace {

constexpr const char* kGuestProvider = "guest";

struct Session {
    std::string uid;
    std::string token;
    std::vector<std::string> providers;

    [[nodiscard]] bool IsValid() const { return !uid.empty() && !token.empty(); }
};
BOOST_DESCRIBE_STRUCT(Session, (), (uid, token, providers))

struct SignInBody {
    std::string provider;
    std::string credential;
};
BOOST_DESCRIBE_STRUCT(SignInBody, (), (provider, credential))

std::string BodyOf(const Credential& credential) {
    return RecordToText(SignInBody{credential.provider, credential.token});
}

void Post(const std::string& url, const std::string& token, std::string body, BackendFunctions::Completion completion) {
    HttpRequest request{.url = url, .method = "POST", .body = std::move(body)};
    request.headers.emplace_back("Content-Type", "application/json");
    if (!token.empty())
        request.headers.emplace_back("Authorization", "Bearer " + token);

    HttpClient::Current().Send(std::move(request), [url, completion = std::move(completion)](const auto& response) {
        constexpr int kOk = 200;
        if (response.status == kOk && response.error.empty())
            return completion(response.body);
        Log::Warning("{0} failed: {1}", url, response.error.empty() ? "no reply" : response.error);
        completion(std::nullopt);
    });
}

} // namespace

HttpFunctions::HttpFunctions(std::string server, std::function<std::string()> bearerToken)
    : m_Server(std::move(server)), m_BearerToken(std::move(bearerToken)) {}

void HttpFunctions::Call(const std::string& function, std::string text, Completion completion) {
    Post(m_Server + "functions/" + function, m_BearerToken(), std::move(text), std::move(completion));
}

/// The sign-in, in memory and on disk. Safe on any thread.
class HttpAuth::SessionStore {
public:
    explicit SessionStore(std::filesystem::path file) : m_File(std::move(file)) {
        if (const auto kept = ParseRecord<Session>(ReadFile(m_File).value_or("")); kept && kept->IsValid())
            m_Session = *kept;
    }

    [[nodiscard]] Session Get() const {
        const std::lock_guard lock(m_Mutex);
        return m_Session;
    }

    [[nodiscard]] int SignOutCount() const {
        const std::lock_guard lock(m_Mutex);
        return m_SignOutCount;
    }

    /// An answer to a request that was made before a sign-out must not undo it.
    TaskResult Accept(const Session& session, int signOutCountAtRequest) {
        const std::lock_guard lock(m_Mutex);
        if (signOutCountAtRequest != m_SignOutCount)
            return TaskResult::Canceled;
        m_Session = session;
        WriteFile(m_File, RecordToText(session), FileAccess::OwnerOnly);
        return TaskResult::Completed;
    }

    void SignOut() {
        const std::lock_guard lock(m_Mutex);
        ++m_SignOutCount;
        m_Session = {};
        std::error_code ignored;
        std::filesystem::remove(m_File, ignored);
    }

private:
    std::filesystem::path m_File;
    mutable std::mutex m_Mutex;
    Session m_Session;
    int m_SignOutCount = 0;
};

HttpAuth::HttpAuth(std::string server, const std::filesystem::path& folder)
    : m_Server(std::move(server)), m_GuestFile(folder / "guest.secret"),
      m_Store(std::make_shared<SessionStore>(folder / "session.secret")) {}

std::string HttpAuth::Token() const {
    return m_Store->Get().token;
}

std::optional<BackendUser> HttpAuth::CurrentUser() const {
    const Session session = m_Store->Get();
    if (!session.IsValid())
        return std::nullopt;
    return BackendUser{session.uid, session.providers};
}

void HttpAuth::Reload(TaskCompletion completion) {
    Ask("reload", Token(), "{}", std::move(completion));
}

void HttpAuth::SignInAnonymously(TaskCompletion completion) {
    SignInWithCredential({kGuestProvider, KeptSecret(m_GuestFile)}, std::move(completion));
}

void HttpAuth::SignInWithCredential(const Credential& credential, TaskCompletion completion) {
    Ask("sign-in", "", BodyOf(credential), std::move(completion));
}

void HttpAuth::LinkWithCredential(const Credential& credential, TaskCompletion completion) {
    Ask("link", Token(), BodyOf(credential), std::move(completion));
}

void HttpAuth::SignOut() {
    m_Store->SignOut();
}

void HttpAuth::Ask(const std::string& step, const std::string& token, std::string body, TaskCompletion completion) {
    Post(m_Server + "auth/" + step, token, std::move(body),
         [store = m_Store, signOuts = m_Store->SignOutCount(), completion = std::move(completion)](const auto& reply) {
             const auto session = ParseRecord<Session>(reply.value_or(""));
             completion(session && session->IsValid() ? store->Accept(*session, signOuts) : TaskResult::Faulted);
         });
}
