/*
 * Serves a small in-memory object store over HTTP on the local machine, for programs that speak
 * the S3 protocol. Each request passes through Answer, which recomputes its signature, applies the
 * failure a test has set and hands it to Serve. The Listener's threads and the test share the
 * contents, so both sides take the store's mutex before they touch them. The store's public
 * methods fill and read the contents directly, without a request.
 */
#include "release/strict_store.h"

#include "base/format.h"
#include "base/text.h"
#include "platform/io/url.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <pugixml.hpp>

namespace {

using httplib::Request;

// Returns the raw bytes, 32 for SHA-256 and 16 for MD5; Hex or Base64 turns them into text.
std::string Digest(const std::string& bytes, const EVP_MD* kind) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, kind, nullptr);
    return {digest, digest + size};
}

// The key may itself be a raw digest with zero bytes in it, so its length is passed along.
std::string Hmac(const std::string& key, std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), digest, &size);
    return {digest, digest + size};
}

// Writes the two halves of a byte separately so that a leading zero is kept: 10 becomes "0a", not
// "a".
std::string Hex(const std::string& bytes) {
    std::ostringstream text;
    for (const unsigned char byte : bytes)
        text << std::hex << byte / 16 << byte % 16;
    return text.str();
}

// The buffer has 64 bytes, which is enough for up to 45 bytes of input. An MD5 digest of 16 bytes
// needs 24 characters and the closing zero.
std::string Base64(const std::string& bytes) {
    unsigned char text[EVP_MAX_MD_SIZE];
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    return {text, text + EVP_EncodeBlock(text, data, static_cast<int>(bytes.size()))};
}

// Gives "id" for the text "Credential=id/x", the start "Credential=" and the end '/'. If `after`
// does not follow, the rest of the text is returned, as for a signature that stands last. The
// start is capped because substr throws beyond the end.
std::string Between(const std::string& text, const std::string& before, char after) {
    const std::size_t start = std::min(text.find(before) + before.size(), text.size());
    return text.substr(start, text.find(after, start) - start);
}

// Builds the AWS Signature Version 4 from the request as received and compares it with the one
// sent. Any difference in method, path, query, signed headers or body gives another signature.
bool IsSigned(const Request& request) {
    const std::string authorization = request.get_header_value("Authorization");
    const std::string date = request.get_header_value("x-amz-date");
    const std::string scope = date.substr(0, 8) + "/us-east-1/s3/aws4_request";
    const std::string signedNames = Between(authorization, "SignedHeaders=", ',');
    const std::string payload = Hex(Digest(request.body, EVP_sha256()));

    std::string query;
    // The parameters are sorted by name, as the signature demands. Their values arrive decoded and
    // are encoded again, and one without a value still gets its equals sign: "delete=".
    for (const auto& [name, value] : request.params)
        query += (query.empty() ? "" : "&") + name + "=" + PercentEncode(value);
    std::string headers;
    for (const std::string_view name : Split(signedNames, ";")) {
        if (!request.has_header(std::string(name)))
            return false;
        headers += Format("{0}:{1}\n", name, request.get_header_value(std::string(name)));
    }
    // Each header line ends with a line break of its own, so the one in the format leaves the
    // required empty line before the signed names.
    const std::string canonical = Format("{0}\n{1}\n{2}\n{3}\n{4}\n{5}", request.method,
                                         PercentEncode(request.path, "/"), query, headers, signedNames, payload);

    std::string key = std::string("AWS4") + StrictStore::kSecret;
    // The key is derived in four steps, from the day, the region, the service and the closing word
    // of the scope, each result being the key of the next.
    for (const std::string_view step : Split(scope, "/"))
        key = Hmac(key, step);
    const auto text = Format("AWS4-HMAC-SHA256\n{0}\n{1}\n{2}", date, scope, Hex(Digest(canonical, EVP_sha256())));
    // The signature covers the hash of the body received, and the hash the client declares must
    // match it too.
    return request.get_header_value("x-amz-content-sha256") == payload &&
           Between(authorization, "Credential=", '/') == StrictStore::kKeyId &&
           Between(authorization, "Signature=", ',') == Hex(Hmac(key, text));
}

// Does not escape `inside`, so that elements can be nested; plain text has to be escaped by the
// caller.
std::string Element(const char* name, const std::string& inside) {
    return Format("<{0}>{1}</{0}>", name, inside);
}

std::string Error(const char* code) {
    return Element("Error", Element("Code", code) + Element("Message", "Refused"));
}

} // namespace

// Runs the HTTP server in a thread of its own. It works on the store's mutex and contents by
// reference, so these must outlive it.
class StrictStore::Listener {
public:
    explicit Listener(StrictStore& store) : m_Store(store), m_Contents(store.m_Contents) {
        const auto handle = [this](const Request& request, httplib::Response& response) {
            const auto [status, body] = Answer(request);
            response.status = status;
            response.set_content(body, "application/xml");
        };
        m_Server.Get(".*", handle).Put(".*", handle).Post(".*", handle);
        m_Server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
        // The system picks a free port, so several stores can run side by side. Binding before the
        // thread starts makes the port known when the constructor returns.
        port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::jthread([this] { m_Server.listen_after_bind(); });
        // A stop() before the server runs would have no effect, and the thread would then never
        // end.
        while (!m_Server.is_running())
            std::this_thread::yield();
    }

    ~Listener() { m_Server.stop(); }

    int port = 0;

private:
    using Reply = std::pair<int, std::string>;

    // Holds the lock for the whole request, so requests are served one at a time. The signature is
    // checked first: a badly signed request gets 403 even if its target is set to fail.
    Reply Answer(const Request& request) {
        const std::lock_guard lock(m_Store.m_Mutex);
        if (!IsSigned(request))
            return {403, Error("SignatureDoesNotMatch")};
        // The target includes the query and is still percent-encoded, so a text to match must be
        // written that way.
        const bool isFailing = request.target.find(m_Contents.failingTarget) != std::string::npos;
        if (isFailing && !m_Contents.isFailingAfterwards)
            return {500, Error("InternalError")};
        // A request that fails afterwards is served in full and its changes stay; only the reply
        // is replaced.
        const Reply reply = Serve(request);
        return isFailing ? Reply{500, Error("InternalError")} : reply;
    }

    // The order matters: uploads and deletions also have paths under /game. What matches none of
    // the cases gets the list of buckets.
    Reply Serve(const Request& request) {
        if (request.method == "PUT")
            return Put(request);
        if (request.method == "POST" && request.has_param("delete"))
            return Delete(request);
        if (request.path == "/game")
            return List(request);
        return {200, "<ListAllMyBucketsResult><Buckets><Bucket><Name>game</Name></Bucket>"
                     "<Bucket><Name>other</Name></Bucket></Buckets></ListAllMyBucketsResult>"};
    }

    Reply Put(const Request& request) {
        // The size of the literal is 6, as it counts the closing zero. That also skips the slash
        // after the bucket: "/game/AOS/2/bg" gives "AOS/2/bg".
        const std::string key = request.path.substr(std::size("/game"));
        m_Contents.objects[key] = {request.body, request.get_header_value("x-amz-acl") == "public-read"};
        m_Contents.uploadOrder.push_back(key);
        return {200, ""};
    }

    /// A token is the next key, with characters after it that need encoding.
    Reply List(const Request& request) const {
        const std::string token = request.get_param_value("continuation-token");
        // "AOS/1/b+==" gives "AOS/1/b". Without a token `first` is empty and no key is skipped.
        const std::string first = token.substr(0, token.rfind("+=="));
        std::string page;
        std::size_t count = 0;
        for (const auto& [key, object] : m_Contents.objects) {
            if (key < first || !key.starts_with(request.get_param_value("prefix")))
                continue;
            // Compares before it counts. With a page size of 400 the 401st match is not listed but
            // becomes the token, and the next page starts with it. Exactly 400 matches give one
            // page with no token.
            if (count++ == m_Contents.pageSize) {
                page += Element("IsTruncated", "true") + Element("NextContinuationToken", key + "+==");
                break;
            }
            // A bare & would make the reply malformed XML.
            page += Element("Contents", Element("Key", ReplaceAll(key, "&", "&amp;")));
        }
        return {200, Element("ListBucketResult", page)};
    }

    Reply Delete(const Request& request) {
        if (request.get_header_value("Content-MD5") != Base64(Digest(request.body, EVP_md5())))
            return {400, Error("BadDigest")};
        pugi::xml_document document;
        document.load_string(request.body.c_str());
        const pugi::xpath_node_set keys = document.select_nodes("/Delete/Object/Key");
        // Accepts 1 to 1000 keys in a request, so a client has to split a longer list.
        if (keys.empty() || keys.size() > 1000)
            return {400, Error("MalformedXML")};

        std::string result;
        for (const pugi::xpath_node& key : keys) {
            // A locked key adds an error to the reply, which is still a 200, and the other keys
            // are deleted all the same. Erasing a key that does not exist is no error.
            if (key.node().child_value() == m_Contents.lockedKey)
                result += Error("AccessDenied");
            else
                m_Contents.objects.erase(key.node().child_value());
        }
        return {200, Element("DeleteResult", result)};
    }

    StrictStore& m_Store;
    Contents& m_Contents;
    httplib::Server m_Server;
    std::jthread m_Thread;
};

// The Listener already accepts requests when this returns, so Address can be used at once.
StrictStore::StrictStore() : m_Listener(std::make_unique<Listener>(*this)) {}

// Defined here because unique_ptr needs the complete Listener to delete it.
StrictStore::~StrictStore() = default;

std::string StrictStore::Address() const {
    return Format("http://127.0.0.1:{0}", m_Listener->port);
}

// The values go into a shell command without quotes, so they must not contain spaces or characters
// special to the shell.
std::string StrictStore::Variables() const {
    return Format("AWS_ENDPOINT_URL={0} AWS_ACCESS_KEY_ID={1} AWS_SECRET_ACCESS_KEY={2} QUILLMOOR_BUCKET=game",
                  Address(), kKeyId, kSecret);
}

// Replaces an object with the same key. Unlike an upload over HTTP, it leaves no trace in
// UploadOrder.
void StrictStore::Put(const std::string& key, Object object) {
    const std::lock_guard lock(m_Mutex);
    m_Contents.objects[key] = std::move(object);
}

// Returns a copy, which stays valid while further requests change the store.
std::map<std::string, StrictStore::Object> StrictStore::Objects() const {
    const std::lock_guard lock(m_Mutex);
    return m_Contents.objects;
}

// The map sorts by character, so "AOS/10/a" comes before "AOS/2/a".
std::vector<std::string> StrictStore::Keys() const {
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> keys;
    for (const auto& [key, object] : m_Contents.objects)
        keys.push_back(key);
    return keys;
}

std::vector<std::string> StrictStore::UploadOrder() const {
    const std::lock_guard lock(m_Mutex);
    return m_Contents.uploadOrder;
}

// The size must be at least 1: with 0 each page would be empty and point to the same key again.
void StrictStore::SetPageSize(std::size_t size) {
    const std::lock_guard lock(m_Mutex);
    m_Contents.pageSize = size;
}

// Replaces the failure set before. An empty text is found in every target, so to end a failure
// pass a text that no target contains.
void StrictStore::FailTargetsHolding(const std::string& text, bool isAfterwards) {
    const std::lock_guard lock(m_Mutex);
    m_Contents.failingTarget = text;
    m_Contents.isFailingAfterwards = isAfterwards;
}

// Only one key is locked at a time, and only against delete requests; Put can still replace it.
void StrictStore::LockKey(const std::string& key) {
    const std::lock_guard lock(m_Mutex);
    m_Contents.lockedKey = key;
}
