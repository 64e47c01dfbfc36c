#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Attributes;
class Component;
class Node;

/// A described member function, bound to its component. Those without a parameter ignore the text.
using Handler = std::function<void(const std::string& text)>;

/// What a template needs to know of a component class. register.h makes these.
struct ComponentType {
    enum class Binding { NoSuchField, WrongType, Bound };

    std::unique_ptr<Component> (*create)();
    void (*readFields)(Component&, Attributes&);
    Binding (*bindField)(Component&, std::string_view name, Node& target);
    /// The name of a required field that is not bound, if there is one.
    const char* (*findUnboundField)(Component&);
    Handler (*findHandler)(Component&, std::string_view name);
};

/// The names that templates may use for components.
namespace ComponentRegistry {

struct Entry {
    /// Whether the name may also stand as an element's tag.
    bool isElement;
    std::vector<const ComponentType*> types;
};

bool Add(std::string_view name, Entry entry);
[[nodiscard]] const Entry* Find(std::string_view name);

} // namespace ComponentRegistry
