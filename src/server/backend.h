#pragma once

#include "server/functions/functions.h"
#include "server/server.h"
#include "server/storage/store.h"

#include <mutex>

namespace GameServer {

/// Answers requests, whatever carried them: one at a time, each in one transaction. Any thread may call it. It gives
/// the reply text, or throws a `Failure`.
class Backend {
public:
    explicit Backend(const Options& options);

    /// Where the site is served. Call it before the first request.
    void SetAddress(std::string address) { m_Address = std::move(address); }
    [[nodiscard]] bool IsAdmin(const std::string& token) const;

    std::string Authenticate(const std::string& step, const std::string& token, const std::string& body);
    std::string CallFunction(const std::string& name, const std::string& token, const std::string& body);

private:
    std::string Transact(const std::function<std::string()>& work);
    std::string Dispatch(const std::string& name, const std::string& token, const std::string& body);
    /// Runs the function for that account; a refusal is thrown.
    std::string Perform(const std::string& name, const std::string& uid, const Json& request);
    /// The account that may make this request.
    std::string Identify(const std::string& token, const Json& request);
    std::string Play(void (*function)(Call&), const std::string& uid, const Json& request);

    std::mutex m_Mutex;
    Store m_Store;
    Catalog m_Catalog;
    std::function<Time()> m_Clock;
    std::mt19937_64 m_Random;
    std::string m_AdminKey;
    std::string m_Address;
};

} // namespace GameServer
