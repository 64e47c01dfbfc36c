#pragma once

#include <functional>
#include <memory>

namespace detail {
void OnEndOfRun(std::function<void()> reset);
}

/// Destroys every `PerRun` value, newest first. The host calls it as it shuts down.
void EndRun();

/// A static variable that lasts for one run of the game: made on first use and gone when the host is, so that each
/// test starts fresh. All mutable statics are of this kind. Main thread only.
template <class T>
class PerRun {
public:
    T& operator*() {
        if (!m_Value) {
            m_Value.reset(new T());
            detail::OnEndOfRun([this] { m_Value.reset(); });
        }
        return *m_Value;
    }
    T* operator->() { return &**this; }

private:
    std::unique_ptr<T> m_Value;
};
