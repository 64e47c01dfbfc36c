#pragma once

#include <string>
#include <typeindex>

namespace Quillmoor {

/// Names a class exactly. The class need only be declared, so lower code can name a screen that lives above it.
using Type = std::type_index;

template <class T>
[[nodiscard]] Type TypeOf() {
    return typeid(T*);
}

/// "Quillmoor.GameManager", or "UITitle" for a class without a namespace.
[[nodiscard]] std::string FullTypeName(Type type);
/// "GameManager".
[[nodiscard]] std::string TypeName(Type type);

} // namespace Quillmoor
