/*
 * Turns a credential or a session token into the account reply that the three steps share. SignIn
 * finds or creates the account and opens a session, Reload renews a current one, and Link adds
 * another way into the same account. A failed Expect ends the step, so the checks stand before the
 * writes they guard.
 */
#include "server/auth.h"

#include "server/errors.h"

#include <algorithm>

namespace GameServer {

namespace {

constexpr std::string_view kGuest = "guest";

struct Identity {
    std::string provider;
    std::string credential;
};

// The member names are the keys of the reply, so renaming one changes what clients receive.
struct Account {
    std::string uid;
    std::string token;
    std::vector<std::string> providers;
};
BOOST_DESCRIBE_STRUCT(Account, (), (uid, token, providers))

Identity ReadIdentity(const Json& request) {
    Identity identity{Argument<std::string>(request, "provider"), Argument<std::string>(request, "credential")};
    const bool isKnown =
        identity.provider == kGuest || identity.provider == "google" || identity.provider == "facebook";
    Expect(isKnown && !identity.credential.empty(), Status::BadRequest);
    return identity;
}

std::string Describe(Store& store, const std::string& uid, const std::string& token) {
    Account account{uid, token, store.Providers(uid)};
    // An account with only a guest credential therefore answers an empty list.
    std::erase(account.providers, kGuest);
    return RecordToText(account);
}

} // namespace

std::string SignIn(Store& store, const Json& request) {
    const auto [provider, credential] = ReadIdentity(request);
    std::optional<std::string> uid = store.FindAccount(provider, credential);
    if (!uid) {
        uid = store.CreateAccount();
        store.AddCredential(*uid, provider, credential);
    }
    return Describe(store, *uid, store.OpenSession(*uid));
}

std::string Reload(Store& store, const std::string& token) {
    const Session session = SessionOf(store, token);
    // A device that another has outdated signs in again, and so takes the account back on purpose.
    Expect(session.isCurrent, Status::Unauthorized);
    return Describe(store, session.uid, store.RenewSession(session));
}

std::string Link(Store& store, const std::string& token, const Json& request) {
    const Session session = SessionOf(store, token);
    Expect(session.isCurrent, Status::Forbidden);
    const auto [provider, credential] = ReadIdentity(request);
    Expect(provider != kGuest, Status::BadRequest);

    // An unknown credential has an empty owner, which also differs from the uid. For one that this
    // account already holds, the block is skipped and the call simply answers again.
    if (const auto owner = store.FindAccount(provider, credential); owner != session.uid) {
        // Two cases conflict: the credential belongs to another account, or this account already
        // has a different one from the same provider.
        Expect(!owner && std::ranges::count(store.Providers(session.uid), provider) == 0, Status::Conflict);
        store.AddCredential(session.uid, provider, credential);
    }
    return Describe(store, session.uid, token);
}

Session SessionOf(Store& store, const std::string& token) {
    const std::optional<Session> session = store.FindSession(token);
    Expect(session.has_value(), Status::Unauthorized);
    return *session;
}

} // namespace GameServer
