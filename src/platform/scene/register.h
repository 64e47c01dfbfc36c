/*
 * Turns a component class into a table of functions by which a template can make it, fill its
 * fields and wire it up by name. The macros register such tables while static variables are
 * initialised, so a class becomes known without a call from elsewhere. For each described field,
 * the overloads of Bind and IsUnbound decide what a template may or must bind.
 */
#pragma once

#include "platform/scene/attributes.h"

/// In a described component's source file, inside its namespace: lets templates say `component="Class"`.
#define REGISTER_COMPONENT(Class)                                                                                      \
    static_assert(Described<Class>, "List the class's fields and handlers with BOOST_DESCRIBE_CLASS");                 \
    [[maybe_unused]] static const bool kRegistered##Class = ComponentRegistry::Add(#Class, {false, {&kTypeOf<Class>}})

/// Lets templates say `<Tag>` for a node with the listed components, or `component="Tag"` to add them to any node.
#define REGISTER_ELEMENT(Tag, ...)                                                                                     \
    [[maybe_unused]] static const bool kRegistered##Tag = ComponentRegistry::Add(#Tag, {true, TypesOf<__VA_ARGS__>()})

namespace detail {

using Binding = ComponentType::Binding;

template <class Field>
Binding Bind(Field&, Node&) {
    return Binding::WrongType;
}

template <class T>
Binding Bind(Ref<T>& field, Node& target) {
    // A reference takes one target; a second binding of the same field is reported as if there
    // were no such field.
    if (field)
        return Binding::NoSuchField;
    field = Attributes::NodeAs<T>(target);
    return field ? Binding::Bound : Binding::WrongType;
}

// Without this overload the general one would match an OptionalRef more closely than its base
// does, and give WrongType.
template <class T>
Binding Bind(OptionalRef<T>& field, Node& target) {
    return Bind(static_cast<Ref<T>&>(field), target);
}

template <class T>
Binding Bind(std::vector<Ref<T>>& list, Node& target) {
    // Each binding adds an entry of its own, which starts empty, so a list takes any number of
    // targets in the order they come.
    return Bind(list.emplace_back(), target);
}

// Also chosen for an OptionalRef, as a closer match than the overload for its base, and for lists:
// both may stay unbound.
template <class Field>
bool IsUnbound(const Field&) {
    return false;
}

template <class T>
bool IsUnbound(const Ref<T>& field) {
    return !field;
}

template <class T>
struct TypeOperations {
    static std::unique_ptr<Component> Create() { return std::make_unique<T>(); }

    static void ReadFields(Component& component, Attributes& attributes) {
        if constexpr (Described<T>)
            attributes.ReadFields(static_cast<T&>(component));
    }

    static Binding BindField(Component& component, std::string_view wanted, Node& target) {
        Binding result = Binding::NoSuchField;
        if constexpr (Described<T>) {
            ForEachField<T>([&](const char* name, auto field) {
                if (name == wanted)
                    result = Bind(static_cast<T&>(component).*field, target);
            });
        }
        return result;
    }

    static const char* FindUnboundField(Component& component) {
        // Stays null when nothing is missing. Of several missing fields, the last one visited is
        // named.
        const char* unbound = nullptr;
        if constexpr (Described<T>) {
            ForEachField<T>([&](const char* name, auto field) {
                if (IsUnbound(static_cast<T&>(component).*field))
                    unbound = name;
            });
        }
        return unbound;
    }

    static Handler FindHandler(Component& component, std::string_view wanted) {
        Handler handler;
        if constexpr (Described<T>) {
            ForEachFunction<T>([&](const char* name, auto function) {
                if (name == wanted)
                    handler = MakeHandler(&static_cast<T&>(component), function);
            });
        }
        return handler;
    }

    // The handler holds its owner weakly, so it does nothing once the component is destroyed. A
    // function that can be called without the text is called without it.
    template <class Function>
    static Handler MakeHandler(Ref<T> owner, Function function) {
        return [owner, function](const std::string& text) {
            if (!owner)
                return;
            if constexpr (std::is_invocable_v<Function, T&>)
                std::invoke(function, *owner);
            else
                std::invoke(function, *owner, text);
        };
    }
};

} // namespace detail

template <class T, class Of = detail::TypeOperations<T>>
inline constexpr ComponentType kTypeOf{Of::Create, Of::ReadFields, Of::BindField, Of::FindUnboundField,
                                       Of::FindHandler};

template <class... Classes>
std::vector<const ComponentType*> TypesOf() {
    return {&kTypeOf<Classes>...};
}
