/*
 * Keeps accounts and all that hangs on them in one SQLite file, next to uploads, which belong to
 * no account. The methods share one connection and run their statements directly; `Transact` is
 * what binds several calls into one step. Tokens and credentials pass through `Digest` on the way
 * in and on each lookup, so their plain text is not stored. Sessions and replies are trimmed as
 * new ones are added.
 */
#include "server/storage/store.h"

#include "server/storage/secrets.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace GameServer {

namespace {

constexpr int kBusyMilliseconds = 5000;
constexpr std::size_t kUidBytes = 14;
constexpr std::size_t kTokenBytes = 32;
/// A call is sent again within moments, and a client has only a few under way.
constexpr int kRepliesKept = 16;
/// A device holds the newest token of its sign-in, or one a little older when a reload's reply was lost.
constexpr int kRenewalsKept = 4;

// Rows that reference `accounts` go with their account. `deleted_sessions` has no such reference,
// because it must outlive the account. The two UNIQUE rules on `credentials` let a credential lead
// to one account only, and give an account at most one credential per provider.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS credentials (
        id INTEGER PRIMARY KEY, uid TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        provider TEXT NOT NULL, digest TEXT NOT NULL, UNIQUE (provider, digest), UNIQUE (uid, provider));
    CREATE TABLE IF NOT EXISTS sessions (
        id INTEGER PRIMARY KEY, uid TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE, digest TEXT NOT NULL UNIQUE,
        sign_in INTEGER);
    CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions (uid);
    CREATE TABLE IF NOT EXISTS deleted_sessions (digest TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS players (
        uid TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
        record TEXT NOT NULL, ledger TEXT NOT NULL, last_reply TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS replies (
        id INTEGER PRIMARY KEY, uid TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        digest TEXT NOT NULL UNIQUE, text TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS replies_by_account ON replies (uid);
    CREATE TABLE IF NOT EXISTS uploads (shelf TEXT, name TEXT, text TEXT NOT NULL, PRIMARY KEY (shelf, name));
)";

/// A statement with its parameters bound in order.
struct Query : SQLite::Statement {
    // The comma fold binds from left to right, so the values must be passed in the order of the
    // question marks. SQLite counts parameters from 1, hence the increment before use.
    template <class... Values>
    Query(SQLite::Database& database, const char* sql, const Values&... values) : Statement(database, sql) {
        int position = 0;
        (bind(++position, values), ...);
    }

    [[nodiscard]] std::string Text(int column) const { return getColumn(column).getString(); }
};

} // namespace

Store::Store(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    m_Database = std::make_unique<SQLite::Database>((folder / "server.db").string(),
                                                    SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
    // SQLite leaves foreign keys off unless a connection asks for them, and without them the
    // cascades would do nothing. The setting has no effect inside a transaction, so it comes
    // before `Transact`.
    m_Database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    Transact([this] {
        // The schema leaves an existing `sessions` table as it is, so the `sign_in` column has to
        // be looked for and added separately.
        m_Database->exec(kSchema);
        // Sessions from before reloads kept their sign-in are each a sign-in of their own.
        if (!Query(*m_Database, "SELECT 1 FROM pragma_table_info('sessions') WHERE name = 'sign_in'").executeStep())
            m_Database->exec("ALTER TABLE sessions ADD COLUMN sign_in INTEGER");
    });
}

Store::~Store() = default;

// Takes the write lock at the start, so what `work` reads can't be changed by another connection
// before it writes. If `work` throws, the transaction is rolled back as it goes out of scope.
// SQLite doesn't nest transactions, so `work` must not call `Transact` itself.
void Store::Transact(const std::function<void()>& work) {
    SQLite::Transaction transaction(*m_Database, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
}

std::string Store::CreateAccount() {
    std::string uid = RandomHex(kUidBytes);
    Query(*m_Database, "INSERT INTO accounts VALUES (?)", uid).exec();
    return uid;
}

// The digests must be copied first, since deleting the account also removes its sessions.
// Afterwards `IsOfDeletedAccount` can still recognise their tokens.
void Store::DeleteAccount(const std::string& uid) {
    Query(*m_Database, "INSERT INTO deleted_sessions SELECT digest FROM sessions WHERE uid = ?", uid).exec();
    Query(*m_Database, "DELETE FROM accounts WHERE uid = ?", uid).exec();
}

bool Store::IsOfDeletedAccount(const std::string& token) {
    return Query(*m_Database, "SELECT 1 FROM deleted_sessions WHERE digest = ?", Digest(token)).executeStep();
}

std::optional<std::string> Store::FindAccount(const std::string& provider, const std::string& credential) {
    Query query(*m_Database, "SELECT uid FROM credentials WHERE provider = ? AND digest = ?", provider,
                Digest(credential));
    if (!query.executeStep())
        return std::nullopt;
    return query.Text(0);
}

// Throws when the credential is already in use, or when the account already has one from this
// provider.
void Store::AddCredential(const std::string& uid, const std::string& provider, const std::string& credential) {
    Query(*m_Database, "INSERT INTO credentials (uid, provider, digest) VALUES (?, ?, ?)", uid, provider,
          Digest(credential))
        .exec();
}

std::vector<std::string> Store::Providers(const std::string& uid) {
    std::vector<std::string> providers;
    for (Query query(*m_Database, "SELECT provider FROM credentials WHERE uid = ? ORDER BY id", uid);
         query.executeStep();)
        providers.push_back(query.Text(0));
    return providers;
}

// Leaves `sign_in` null, which makes the session's own id stand for its sign-in. The returned
// token can't be read back later, as only its digest is kept.
std::string Store::OpenSession(const std::string& uid) {
    std::string token = RandomHex(kTokenBytes);
    Query(*m_Database, "INSERT INTO sessions (uid, digest) VALUES (?, ?)", uid, Digest(token)).exec();
    return token;
}

// Adds a token to the same sign-in, then drops all but its newest four. If session 7 was renewed
// as 8, 9, 10 and 11, the last renewal removes 7, and the others still carry 7 as their sign-in.
// The older token isn't dropped at once, so it works for a few renewals more.
std::string Store::RenewSession(const Session& session) {
    std::string token = RandomHex(kTokenBytes);
    Query(*m_Database, "INSERT INTO sessions (uid, digest, sign_in) VALUES (?, ?, ?)", session.uid, Digest(token),
          session.signIn)
        .exec();
    // SQLite accepts OFFSET only after a LIMIT, and -1 means no limit: skip the newest four and
    // delete the rest.
    Query(*m_Database, R"(
        DELETE FROM sessions WHERE id IN (
            SELECT id FROM sessions WHERE uid = ? AND coalesce(sign_in, id) = ? ORDER BY id DESC LIMIT -1 OFFSET ?))",
          session.uid, session.signIn, kRenewalsKept)
        .exec();
    return token;
}

// The third column tells whether the token's sign-in is the account's latest. With sign-ins 7 and
// 12, a session of 7 is still found, but gets false.
std::optional<Session> Store::FindSession(const std::string& token) {
    // The newest session always belongs to the newest sign-in, since only that one is renewed.
    Query query(*m_Database, R"(
        SELECT uid, coalesce(sign_in, id),
               coalesce(sign_in, id) = (SELECT coalesce(sign_in, id) FROM sessions WHERE uid = s.uid ORDER BY id DESC LIMIT 1)
        FROM sessions s WHERE digest = ?)",
                Digest(token));
    if (!query.executeStep())
        return std::nullopt;
    return Session{query.Text(0), query.getColumn(1).getInt64(), query.getColumn(2).getInt() != 0};
}

std::optional<StoredPlayer> Store::LoadPlayer(const std::string& uid) {
    Query query(*m_Database, "SELECT record, ledger, last_reply FROM players WHERE uid = ?", uid);
    if (!query.executeStep())
        return std::nullopt;
    return StoredPlayer{query.Text(0), query.Text(1), query.Text(2)};
}

// Replaces the whole row, so all three texts must be passed each time. An account that doesn't
// exist breaks the foreign key and throws.
void Store::SavePlayer(const std::string& uid, const StoredPlayer& player) {
    Query(*m_Database, "REPLACE INTO players VALUES (?, ?, ?, ?)", uid, player.record, player.ledger, player.lastReply)
        .exec();
}

// Expects a finished digest and doesn't hash it again, unlike the lookups by token.
std::optional<std::string> Store::FindReply(const std::string& digest) {
    Query query(*m_Database, "SELECT text FROM replies WHERE digest = ?", digest);
    if (!query.executeStep())
        return std::nullopt;
    return query.Text(0);
}

// Selecting from `accounts` means that nothing is inserted when the account is gone, where plain
// values would break the foreign key. Keeping a reply under a known digest gives it a new row,
// which then counts as the newest when the older ones are trimmed.
void Store::KeepReply(const std::string& uid, const std::string& digest, const std::string& reply) {
    Query(*m_Database, "REPLACE INTO replies (uid, digest, text) SELECT uid, ?, ? FROM accounts WHERE uid = ?", digest,
          reply, uid)
        .exec();
    Query(*m_Database,
          "DELETE FROM replies WHERE id IN (SELECT id FROM replies WHERE uid = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
          uid, kRepliesKept)
        .exec();
}

std::map<std::string, std::string> Store::Uploads(const std::string& shelf) {
    std::map<std::string, std::string> uploads;
    for (Query query(*m_Database, "SELECT name, text FROM uploads WHERE shelf = ?", shelf); query.executeStep();)
        uploads[query.Text(0)] = query.Text(1);
    return uploads;
}

// A second upload of the same name on the same shelf replaces the first.
void Store::SaveUpload(const std::string& shelf, const std::string& name, const std::string& text) {
    Query(*m_Database, "REPLACE INTO uploads VALUES (?, ?, ?)", shelf, name, text).exec();
}

} // namespace GameServer
