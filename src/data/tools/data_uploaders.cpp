#include "data/tools/data_uploaders.h"

#include "base/files.h"
#include "base/log.h"

#include <future>

namespace {

bool IsRefusal(const std::string& reply) {
    const auto node = ParseJson(reply);
    return node && FindMember(*node, "ERROR");
}

std::shared_ptr<Json> NewTableRequest(int serverVersion) {
    auto node = NewJsonObject();
    BaseDataUploader::AddChildNode(*node, "SERVER_VERSION", serverVersion);
    return node;
}

} // namespace

void BaseDataUploader::Request(const std::string& function, const Json* node, const Completion& callback) const {
    const auto answer = std::make_shared<std::promise<std::string>>();
    std::future<std::string> arrival = answer->get_future();
    FunctionsInstance().Call(function, node ? ToJsonText(*node) : "",
                             [answer](std::optional<std::string> reply) { answer->set_value(reply.value_or("")); });
    const std::string reply = arrival.get();
    callback(reply, reply.empty() || IsRefusal(reply));
}

void PlatformDataUploader::ReqLoadServerPlatform(const std::function<void(const Json*)>& callback) const {
    BaseDataUploader::Current().Request("onGetServerData", nullptr, [&](const std::string& reply, bool isError) {
        if (isError)
            Log::Warning("ReqLoadServerPlatform :: failed");
        else
            callback(ParseJson(reply).get());
    });
}

void PlatformDataUploader::ReqUploadServerPlatform(const std::string& platform, const std::string& data,
                                                   const std::function<void(bool)>& callback) const {
    const auto node = NewJsonObject();
    BaseDataUploader::AddChildNode(*node, "PLATFORM", platform);
    BaseDataUploader::AddChildNode(*node, "DATA", data);
    BaseDataUploader::Current().Request("uploadServerPlatformData", node.get(),
                                        [&](const std::string&, bool isError) { callback(isError); });
}

void ServerTableUploader::ReqCheckServerTable(int serverVersion,
                                              const std::function<void(const std::string&)>& callback) const {
    const auto node = NewTableRequest(serverVersion);
    BaseDataUploader::Current().Request("checkServerData", node.get(), [&](const std::string& reply, bool isError) {
        Log::Info("Result = {0}, isError = {1}", reply, isError ? "true" : "false");
        if (!isError)
            callback(reply);
    });
}

bool ServerTableUploader::ReqUploadServerTable(int serverVersion, const Tables& tables) const {
    const auto node = NewTableRequest(serverVersion);
    Json& byName = AddMember(*node, "TABLE");
    MakeJsonObject(byName);
    for (const auto& [name, text] : tables)
        BaseDataUploader::AddChildNode(byName, name, text);

    bool isUploaded = false;
    BaseDataUploader::Current().Request("uploadServerData", node.get(),
                                        [&](const std::string&, bool isError) { isUploaded = !isError; });
    return isUploaded;
}

ServerTableUploader::Tables ServerTableAsset::ReadTables() const {
    ServerTableUploader::Tables tables;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(m_Directory, ignored)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".json")
            continue;
        const auto rows = ParseJson(ReadFile(file).value_or(""));
        if (!rows || !IsJsonArray(*rows)) {
            Log::Warning("{0} is not a JSON array", file.string());
            return {};
        }
        tables[file.stem()] = ToJsonText(*rows);
    }
    if (tables.empty())
        Log::Warning("There is no .json file in {0}", m_Directory.string());
    return tables;
}
