#pragma once

#include "sdk/backend.h"

#include <filesystem>

/// Calls the server functions as `POST <server>functions/<name>`. `server` ends in "/".
class HttpFunctions final : public BackendFunctions {
public:
    /// `bearerToken` is asked at each call, and may answer the empty text.
    HttpFunctions(std::string server, std::function<std::string()> bearerToken);

    void Call(const std::string& function, std::string text, Completion completion) override;

private:
    std::string m_Server;
    std::function<std::string()> m_BearerToken;
};

/// Signs in through `POST <server>auth/...`, and keeps the sign-in and the guest's credential in `folder`, readable by
/// their owner only.
class HttpAuth final : public BackendAuth {
public:
    HttpAuth(std::string server, const std::filesystem::path& folder);

    /// Empty while nobody is signed in.
    [[nodiscard]] std::string Token() const;

    std::optional<BackendUser> CurrentUser() const override;
    void Reload(TaskCompletion completion) override;
    void SignInAnonymously(TaskCompletion completion) override;
    void SignInWithCredential(const Credential& credential, TaskCompletion completion) override;
    void LinkWithCredential(const Credential& credential, TaskCompletion completion) override;
    void SignOut() override;

private:
    class SessionStore;

    void Ask(const std::string& step, const std::string& token, std::string body, TaskCompletion completion);

    std::string m_Server;
    std::filesystem::path m_GuestFile;
    /// Shared with the requests under way.
    std::shared_ptr<SessionStore> m_Store;
};
