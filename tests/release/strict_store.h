#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// An object store on loopback with the buckets "game" and "other", as strict as a real one: it works out every
/// signature and checksum for itself, lists in pages, and deletes at most 1000 keys at a time.
/// Use its members only while no request is under way.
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
    [[nodiscard]] std::vector<std::string> Keys() const;

    /// Of the bucket "game".
    std::map<std::string, Object> objects;
    std::vector<std::string> uploadOrder;
    std::size_t pageSize = 2;
    /// Requests whose target holds this text get a 500.
    std::string failingTarget = "none";
    /// A bulk delete leaves this key, and says so in a 200.
    std::string lockedKey;

private:
    class Listener;

    std::unique_ptr<Listener> m_Listener;
};
