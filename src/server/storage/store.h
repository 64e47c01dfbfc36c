#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace GameServer {

/// A token, and the sign-in that it came from. Reloads give new tokens of the same sign-in.
struct Session {
    std::string uid;
    /// The first session of the sign-in.
    std::int64_t signIn = 0;
    /// False once the account has signed in again.
    bool isCurrent = false;
};

/// Three JSON texts.
struct StoredPlayer {
    std::string record;
    std::string ledger;
    /// The last reply, kept until the client shows that it has seen it.
    std::string lastReply;
};

/// The database. Tokens and credentials go in only as digests. One thread at a time; trouble with the file throws.
class Store {
public:
    explicit Store(const std::filesystem::path& folder);
    ~Store();

    /// All that `work` wrote is on the disk when this returns; nothing is when it throws.
    void Transact(const std::function<void()>& work);

    [[nodiscard]] std::string CreateAccount();
    /// With its credentials, sessions and player.
    void DeleteAccount(const std::string& uid);
    [[nodiscard]] bool IsOfDeletedAccount(const std::string& token);

    [[nodiscard]] std::optional<std::string> FindAccount(const std::string& provider, const std::string& credential);
    void AddCredential(const std::string& uid, const std::string& provider, const std::string& credential);
    /// In the order in which they were added.
    [[nodiscard]] std::vector<std::string> Providers(const std::string& uid);

    /// Gives the token of a new sign-in, which outdates every other session of the account.
    [[nodiscard]] std::string OpenSession(const std::string& uid);
    /// Gives another token of the same sign-in, which outdates nothing. Only the newest few tokens of a sign-in are
    /// kept, so that an account that reloads at every launch does not pile them up.
    [[nodiscard]] std::string RenewSession(const Session& session);
    /// Outdated sessions are kept, so that they can be told why they are turned away.
    [[nodiscard]] std::optional<Session> FindSession(const std::string& token);

    [[nodiscard]] std::optional<StoredPlayer> LoadPlayer(const std::string& uid);
    void SavePlayer(const std::string& uid, const StoredPlayer& player);

    /// The reply to the call whose digest this is, while it is among the account's latest.
    [[nodiscard]] std::optional<std::string> FindReply(const std::string& digest);
    /// Nothing, once the account is gone.
    void KeepReply(const std::string& uid, const std::string& digest, const std::string& reply);

    /// What the release tooling has uploaded: JSON texts by name, on named shelves.
    [[nodiscard]] std::map<std::string, std::string> Uploads(const std::string& shelf);
    void SaveUpload(const std::string& shelf, const std::string& name, const std::string& text);

private:
    std::unique_ptr<SQLite::Database> m_Database;
};

} // namespace GameServer
