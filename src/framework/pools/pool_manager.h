#pragma once

#include "base/enum_name.h"
#include "framework/objects/singleton.h"
#include "framework/pools/pool_objects.h"

#include <map>

namespace Quillmoor {

/// Keeps one pool for each exact class. Asking for a class that has no pool does nothing, or answers empty.
class PoolManager final : public SingletonSceneObject<PoolManager> {
public:
    /// Objects are handed out under the node with this tag, unless the caller names a parent.
    void Initialization(Enum defaultRootTag);
    void DisposeObject() override;

    /// Makes T's pool, unless it exists.
    template <class T>
    void Create(std::string_view path, int count) {
        Create(TypeOf<T>(), path, count);
    }
    template <class T>
    void Create(std::shared_ptr<Template> templateObject, int count) {
        Create(TypeOf<T>(), std::move(templateObject), count);
    }

    /// The object is still hidden: the caller fills it in and shows it.
    template <class T>
    [[nodiscard]] T* Pop() {
        return Pop<T>(m_DefaultParent);
    }
    /// With no parent the object goes to the scene's top level.
    template <class T>
    [[nodiscard]] T* Pop(Node* parent) {
        return dynamic_cast<T*>(Take(TypeOf<T>(), parent));
    }
    /// With no parent the object goes under the default one.
    [[nodiscard]] QObject* Pop(Type type, Node* parent) { return Take(type, parent ? parent : m_DefaultParent.Get()); }

    template <class T, class... Objects>
    void Push(Objects*... objs) {
        (Return(TypeOf<T>(), *objs), ...);
    }

    template <class T>
    [[nodiscard]] bool HasKey() const {
        return m_DicObject.contains(TypeOf<T>());
    }

    /// Destroys the waiting objects and forgets the pool, or all pools. Objects in use are not touched.
    template <class T>
    void Clear() {
        Forget(TypeOf<T>());
    }
    void Clear();

private:
    void Create(Type type, std::string_view path, int count);
    void Create(Type type, std::shared_ptr<Template> templateObject, int count);
    QObject* Take(Type type, Node* parent);
    void Return(Type type, QObject& obj);
    void Forget(Type type);

    std::map<Type, PoolObjects> m_DicObject;
    Ref<Node> m_DefaultParent;
};

} // namespace Quillmoor
