/*
 * Speaks the S3 protocol over HTTP: it signs requests, sends them and reads the XML answers.
 * Signed builds the common part of a request, and the public methods add their target, body and
 * headers. Answer parses the reply and folds transport errors, the store's errors and unexpected
 * documents into one text, empty on success. Long listings are fetched page by page and large
 * deletes are split into batches.
 */
#include "data/tools/storage_client.h"

#include "base/files.h"
#include "base/format.h"
#include "platform/io/url.h"

#include <openssl/evp.h>
#include <pugixml.hpp>

#include <array>
#include <sstream>
#include <thread>

namespace {

/// The protocol's limit.
constexpr std::size_t kMostKeysInADelete = 1000;
constexpr std::chrono::milliseconds kProgressInterval{10};

std::vector<unsigned char> Digest(std::string_view bytes, const EVP_MD* kind) {
    std::vector<unsigned char> digest(static_cast<std::size_t>(EVP_MD_get_size(kind)));
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, kind, nullptr);
    return digest;
}

std::string Sha256InHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // Two lowercase digits per byte, high half first: 175 gives 175 / 16 = 10 and 175 % 16 = 15,
    // so "af".
    for (const unsigned char byte : Digest(bytes, EVP_sha256()))
        text += {kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]};
    return text;
}

std::string Md5InBase64(std::string_view bytes) {
    const auto digest = Digest(bytes, EVP_md5());
    std::array<unsigned char, EVP_MAX_MD_SIZE> text{};
    // The 16 bytes of an MD5 become 24 characters. EVP_EncodeBlock also writes a closing zero
    // byte, which the returned length leaves out.
    const int length = EVP_EncodeBlock(text.data(), digest.data(), static_cast<int>(digest.size()));
    return {text.begin(), text.begin() + length};
}

/// The store's answer to one request.
class Answer {
public:
    /// `root` is the element that a good answer consists of, or null when its body does not matter.
    Answer(const HttpRequest& request, const HttpResponse& response, const char* root) {
        // A failed parse is not an error yet, since an upload's answer may have no body. The
        // store's own error replaces the transport's because it says more, and the root element is
        // checked only when neither has given a reason.
        const bool isXml = m_Document.load_buffer(response.body.data(), response.body.size());
        std::string reason = response.error;
        // A bulk delete answers 200 and lists the keys that it could not delete.
        if (const pugi::xml_node error = m_Document.select_node("/Error | /*/Error").node())
            reason = Format("{0} ({1})", error.child_value("Code"), error.child_value("Message"));
        else if (reason.empty() && root && !(isXml && m_Document.child(root)))
            reason = "the answer is not that of an object store";
        if (!reason.empty())
            m_Error = Format("{0} {1}: {2}", request.method, request.url, reason);
    }

    Answer(const HttpRequest& request, const char* root)
        : Answer(request, HttpClient::Current().Fetch(request), root) {}

    [[nodiscard]] const std::string& Error() const { return m_Error; }
    [[nodiscard]] std::string Text(const char* name) const { return m_Document.document_element().child_value(name); }

    void Collect(const char* path, std::vector<std::string>& texts) const {
        // The path starts at the root element, so "Contents/Key" finds the keys directly below
        // ListBucketResult. Texts are appended, which lets ListObjects gather several pages in one
        // list.
        for (const pugi::xpath_node& found : m_Document.document_element().select_nodes(path))
            texts.emplace_back(found.node().child_value());
    }

private:
    pugi::xml_document m_Document;
    std::string m_Error;
};

// Building the document with pugixml escapes characters such as & in keys, which joining strings
// would not.
std::string DeleteDocument(std::span<const std::string> keys) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Delete");
    for (const std::string& key : keys)
        root.append_child("Object").append_child("Key").text() = key.c_str();
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

} // namespace

StorageClient::StorageClient(StorageAccess access) : m_Access(std::move(access)) {
    if (!m_Access.endpoint.ends_with('/'))
        m_Access.endpoint += '/';
}

/// curl signs `target` as it stands, so its query must be in canonical form: encoded, sorted, each name with a "=".
HttpRequest StorageClient::Signed(std::string method, const std::string& target, std::string_view payload) const {
    HttpRequest request{.url = m_Access.endpoint + target, .method = std::move(method)};
    request.signing = {Format("aws:amz:{0}:s3", m_Access.region), m_Access.keyId, m_Access.secret};
    // The hash must be of the exact bytes sent as the body, or the store rejects the request;
    // requests without a body hash the empty text.
    request.headers.emplace_back("x-amz-content-sha256", Sha256InHex(payload));
    if (!m_Access.sessionToken.empty())
        request.headers.emplace_back("x-amz-security-token", m_Access.sessionToken);
    return request;
}

StorageClient::Listing StorageClient::ListBuckets() const {
    const Answer answer(Signed("GET", "", ""), "ListAllMyBucketsResult");
    Listing listing{.error = answer.Error()};
    answer.Collect("Buckets/Bucket/Name", listing.names);
    return listing;
}

// An error on a later page drops the names gathered so far, so a partial listing is not mistaken
// for a whole one.
StorageClient::Listing StorageClient::ListObjects(const std::string& bucket, const std::string& prefix) const {
    Listing listing;
    for (std::string token;;) {
        // The token comes before list-type and prefix because the signed query must be sorted by
        // name.
        const std::string page = token.empty() ? "" : Format("continuation-token={0}&", PercentEncode(token));
        const auto target = Format("{0}?{1}list-type=2&prefix={2}", PercentEncode(bucket), page, PercentEncode(prefix));
        const Answer answer(Signed("GET", target, ""), "ListBucketResult");
        if (!answer.Error().empty())
            return {.error = answer.Error()};
        answer.Collect("Contents/Key", listing.names);
        if (answer.Text("IsTruncated") != "true")
            return listing;

        // An empty token would fetch the first page again and a repeated one the same page, so
        // either would keep the loop from ending.
        const std::string previous = std::exchange(token, answer.Text("NextContinuationToken"));
        if (token.empty() || token == previous)
            return {.error = Format("The listing of {0} breaks off without a next page", bucket)};
    }
}

std::string StorageClient::PutObject(const std::string& bucket, const std::string& key,
                                     const std::filesystem::path& file,
                                     const std::function<void(float)>& onProgress) const {
    // Read whole for the hash, while the body is sent from the file itself, so the file must not
    // change until the transfer ends.
    const auto bytes = ReadFile(file);
    if (!bytes)
        return "Cannot read " + file.string();
    HttpRequest request = Signed("PUT", PercentEncode(bucket + "/" + key, "/"), *bytes);
    request.bodyFile = file;
    request.headers.emplace_back("Content-Type", key.ends_with(".json") ? "application/json" : "application/zip");
    request.headers.emplace_back("x-amz-acl", "public-read");

    const HttpTransfer transfer = HttpClient::Current().Start(request);
    // Progress is reported on the calling thread and only while the transfer runs, so the last
    // share reported may be below 1.
    while (!transfer.IsDone()) {
        onProgress(transfer.UploadProgress());
        std::this_thread::sleep_for(kProgressInterval);
    }
    return Answer(request, transfer.Response(), nullptr).Error();
}

// 2500 keys go out as batches of 1000, 1000 and 500. The first failed batch ends the loop, and
// what earlier ones deleted stays deleted. Without keys no request is sent.
std::string StorageClient::DeleteObjects(const std::string& bucket, std::span<const std::string> keys) const {
    std::string error;
    for (std::size_t done = 0; done < keys.size() && error.empty(); done += kMostKeysInADelete)
        error = DeleteBatch(bucket, keys.subspan(done, std::min(kMostKeysInADelete, keys.size() - done)));
    return error;
}

std::string StorageClient::DeleteBatch(const std::string& bucket, std::span<const std::string> keys) const {
    // One text serves for the signature, the MD5 header and the body, so the three agree.
    const std::string body = DeleteDocument(keys);
    HttpRequest request = Signed("POST", PercentEncode(bucket) + "?delete=", body);
    request.body = body;
    request.headers.emplace_back("Content-Type", "application/xml");
    request.headers.emplace_back("Content-MD5", Md5InBase64(body));
    return Answer(request, "DeleteResult").Error();
}
