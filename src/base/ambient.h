#pragma once

#include <utility>

/// Base of a service that the host owns and that any code may reach, while it lives, as `T::Current()`.
template <class T>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    [[nodiscard]] static T& Current() { return static_cast<T&>(*s_Current); }
    [[nodiscard]] static bool Exists() { return s_Current != nullptr; }

protected:
    Ambient() : m_Outer(std::exchange(s_Current, this)) {}
    ~Ambient() { s_Current = m_Outer; }

private:
    static inline Ambient* s_Current = nullptr;
    Ambient* m_Outer;
};
