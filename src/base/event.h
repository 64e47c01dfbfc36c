#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using Action = std::function<void()>;

/// Runs a one-shot callback, if there is one. It is taken out of its field first, so it may close its owner or set
/// the next callback.
template <class... Params, class... Args>
void RunOnce(std::function<void(Params...)>& callback, Args&&... args) {
    if (const auto taken = std::exchange(callback, nullptr))
        taken(std::forward<Args>(args)...);
}

/// Runs a callback that may be empty. It runs on a copy, so it may replace or drop itself.
template <class... Params, class... Args>
void RunIfSet(std::function<void(Params...)> callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// Handlers that run in the order in which they subscribed. One that leaves during a raise is not called any more; one
/// that joins waits for the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// `owner` only names the handler for `Unsubscribe`.
    void Subscribe(const void* owner, Handler handler) {
        m_Handlers.push_back(std::make_shared<Entry>(Entry{owner, std::move(handler)}));
    }

    /// Removes all of the owner's handlers.
    void Unsubscribe(const void* owner) {
        std::erase_if(m_Handlers, [owner](const auto& entry) { return entry->owner == owner; });
    }

    void Clear() { m_Handlers.clear(); }
    [[nodiscard]] bool HasSubscribers() const { return !m_Handlers.empty(); }

    void Raise(Args... args) const {
        const std::vector<std::weak_ptr<Entry>> present(m_Handlers.begin(), m_Handlers.end());
        for (const auto& weak : present) {
            if (const auto entry = weak.lock())
                entry->handler(args...);
        }
    }

private:
    struct Entry {
        const void* owner;
        Handler handler;
    };

    std::vector<std::shared_ptr<Entry>> m_Handlers;
};
