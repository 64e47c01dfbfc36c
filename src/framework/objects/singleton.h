#pragma once

#include "base/per_run.h"
#include "framework/objects/q_object.h"
#include "framework/objects/type.h"
#include "platform/scene/scene.h"

namespace Quillmoor {

/// A manager that lives on a node of its own and exists once. `Base` is `QObject` or derives from it.
template <class T, class Base = QObject>
class SingletonSceneObject : public Base {
public:
    /// Finds the one in the scene, or makes it on a node named after the class.
    [[nodiscard]] static T& Instance() {
        if (!*s_Instance) {
            T* found = Scene::Current().Root().GetInChildren<T>();
            *s_Instance = found ? found : &Node::Create(FullTypeName(TypeOf<T>())).template Add<T>();
        }
        return **s_Instance;
    }

    /// Destroys the manager at once; the next `Instance` makes a fresh one. Overrides release their own state first.
    void DisposeObject() override {
        Base::DisposeObject();
        *s_Instance = nullptr;
        this->GetNode().DestroyImmediate();
    }

private:
    static inline PerRun<Ref<T>> s_Instance;
};

/// A manager that is a plain object, made on first use and kept for the whole run.
template <class T>
class SingletonObject {
public:
    SingletonObject(const SingletonObject&) = delete;
    SingletonObject& operator=(const SingletonObject&) = delete;

    [[nodiscard]] static T& Instance() {
        static PerRun<T> instance;
        return *instance;
    }

protected:
    SingletonObject() = default;
};

} // namespace Quillmoor
