#pragma once

#include "base/ambient.h"
#include "base/record.h"
#include "sdk/backend.h"

#include <filesystem>
#include <map>

/// The tools' line to the backend. A tool has no frames to wait through, so a request blocks, and its callback has run
/// by the time it returns.
class BaseDataUploader : public Ambient<BaseDataUploader> {
public:
    using Completion = std::function<void(const std::string& reply, bool isError)>;

    explicit BaseDataUploader(BackendFunctions& functions) : m_Functions(functions) {}

    [[nodiscard]] BackendFunctions& FunctionsInstance() const { return m_Functions; }
    /// `node` may be null. An empty reply and a refusal are errors too.
    void Request(const std::string& function, const Json* node, const Completion& callback) const;

    template <class T>
    static void AddChildNode(Json& node, std::string_view key, const T& value) {
        WriteJson(AddMember(node, key), value);
    }

private:
    BackendFunctions& m_Functions;
};

/// The requests that read and write the server's version document.
class PlatformDataUploader {
public:
    /// Calls back only when there is a reply: with null when it is no JSON.
    void ReqLoadServerPlatform(const std::function<void(const Json* node)>& callback) const;
    void ReqUploadServerPlatform(const std::string& platform, const std::string& data,
                                 const std::function<void(bool isError)>& callback) const;
};

/// The requests that read and write the tables which the server uses in place of the packed ones.
class ServerTableUploader {
public:
    /// JSON texts by table name.
    using Tables = std::map<std::string, std::string>;

    /// Calls back only on success.
    void ReqCheckServerTable(int serverVersion, const std::function<void(const std::string& reply)>& callback) const;
    [[nodiscard]] bool ReqUploadServerTable(int serverVersion, const Tables& tables) const;
};

/// A folder of tables, and the server version that they are for.
struct ServerTableAsset {
    /// The folder's ".json" files. Empty, with a warning, when there is none or one is no JSON array.
    [[nodiscard]] ServerTableUploader::Tables ReadTables() const;

    int m_ServerVersion = 1;
    std::filesystem::path m_Directory;
    ServerTableUploader m_ServerTableUploader;
};
