#pragma once

#include <concepts>
#include <memory>

/// Base of nodes and components: what a `Ref` can watch.
class Object {
public:
    /// Outlives the object for as long as something watches it.
    struct Life {
        bool destroyed = false;
        bool freed = false;
        unsigned tiesCut = 0;
    };

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] bool IsDestroyed() const { return m_Life->destroyed; }
    [[nodiscard]] const std::shared_ptr<Life>& GetLife() const { return m_Life; }

protected:
    Object() = default;
    ~Object() { m_Life->destroyed = m_Life->freed = true; }

private:
    std::shared_ptr<Life> m_Life = std::make_shared<Life>();
};

namespace detail {
[[noreturn]] void AbortOnEmptyRef();
}

/// A weak reference to a node or component: it reads empty once its target is destroyed. T may be incomplete.
/// As a described field it must be bound by the template.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target), m_Life(target ? target->GetLife() : nullptr) {}

    [[nodiscard]] T* Get() const { return m_Life && !m_Life->destroyed ? m_Target : nullptr; }
    operator T*() const { return Get(); }

    /// Still reaches a target destroyed earlier in this frame, so that a handler which has closed its own screen can
    /// run to its end.
    T* operator->() const {
        if (!m_Life || m_Life->freed)
            detail::AbortOnEmptyRef();
        return m_Target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* m_Target = nullptr;
    std::shared_ptr<const Object::Life> m_Life;
};

/// A described field that the template may leave unbound.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
};
