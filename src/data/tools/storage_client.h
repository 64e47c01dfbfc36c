#pragma once

#include "platform/io/http.h"

#include <span>

struct StorageAccess {
    /// Buckets are addressed by path: `<endpoint>/<bucket>/<key>`.
    std::string endpoint;
    std::string region = "us-east-1";
    std::string keyId;
    std::string secret;
    /// Comes with temporary keys only.
    std::string sessionToken;
};

/// A client of an object store that speaks the S3 protocol. Every call blocks. An error is a text that names the
/// request and the store's reason, never a key; it is empty on success.
class StorageClient {
public:
    struct Listing {
        std::vector<std::string> names;
        std::string error;
    };

    explicit StorageClient(StorageAccess access);

    [[nodiscard]] Listing ListBuckets() const;
    [[nodiscard]] Listing ListObjects(const std::string& bucket, const std::string& prefix = "") const;
    /// The object is readable by anyone. `onProgress` gets the share that has been sent, from 0 to 1.
    [[nodiscard]] std::string PutObject(const std::string& bucket, const std::string& key,
                                        const std::filesystem::path& file,
                                        const std::function<void(float)>& onProgress) const;
    [[nodiscard]] std::string DeleteObjects(const std::string& bucket, std::span<const std::string> keys) const;

private:
    [[nodiscard]] HttpRequest Signed(std::string method, const std::string& target, std::string_view payload) const;
    [[nodiscard]] std::string DeleteBatch(const std::string& bucket, std::span<const std::string> keys) const;

    StorageAccess m_Access;
};
