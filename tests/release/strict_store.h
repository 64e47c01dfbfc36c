#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// An object store on loopback with the buckets "game" and "other", as strict as a real one: it works out every
/// signature and checksum for itself, lists in pages, and deletes at most 1000 keys at a time.
/// Its requests are answered on a thread of its own; the members below take the lock that each answer holds.
class StrictStore {
public:
    static constexpr const char* kKeyId = "RELEASETESTKEY";
    static constexpr const char* kSecret = "not/a+real/secret";

    struct Object {
        std::string bytes;
        bool isPublic = false;
    };

    StrictStore();
    ~StrictStore();

    [[nodiscard]] std::string Address() const;
    /// The environment that sends `quillmoor-release` to the bucket "game".
    [[nodiscard]] std::string Variables() const;

    /// Of the bucket "game".
    void Put(const std::string& key, Object object);
    [[nodiscard]] std::map<std::string, Object> Objects() const;
    [[nodiscard]] std::vector<std::string> Keys() const;
    [[nodiscard]] std::vector<std::string> UploadOrder() const;

    /// Listings hold at most this many keys a page; 2 at first.
    void SetPageSize(std::size_t size);
    /// Requests whose target holds this text get a 500: before they do anything, or with `isAfterwards` once they have
    /// done their work, as a store does that trips over its own clean-up.
    void FailTargetsHolding(const std::string& text, bool isAfterwards = false);
    /// A bulk delete leaves this key, and says so in a 200.
    void LockKey(const std::string& key);

private:
    class Listener;

    struct Contents {
        std::map<std::string, Object> objects;
        std::vector<std::string> uploadOrder;
        std::size_t pageSize = 2;
        std::string failingTarget = "none";
        bool isFailingAfterwards = false;
        std::string lockedKey;
    };

    mutable std::mutex m_Mutex;
    Contents m_Contents;
    std::unique_ptr<Listener> m_Listener;
};
