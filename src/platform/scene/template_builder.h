#pragma once

#include "platform/scene/component_type.h"

struct Element;

/// Makes the nodes and components of one instance of a template.
class TemplateBuilder {
public:
    /// Empty, with every problem logged, when the template is faulty.
    [[nodiscard]] static Node* Build(const Element& root, const std::string& name, Node* parent);
    /// Hands `read` the root of a file that is data and makes no nodes. False, with every problem logged, when it is
    /// faulty.
    [[nodiscard]] static bool ReadData(const Element& root, const std::function<void(Attributes&)>& read);

    void Fail(const Element& element, std::string_view problem);
    /// The nearest enclosing component's handler of that name. The component being configured is passed over.
    [[nodiscard]] Handler FindHandler(std::string_view name) const;

private:
    Node& BuildNode(const Element& element, std::string defaultName, Node* parent);
    void AddComponents(Attributes& attributes, const ComponentRegistry::Entry& entry);
    void AddNamedComponents(Attributes& attributes);
    void BindField(Attributes& attributes, std::string_view name);
    void BuildChildren(Attributes& attributes);
    /// Configures the components that were brought into scope from position `first` on, and takes them out of it.
    void CloseScope(Attributes& attributes, std::size_t first);

    /// The components on the path from the root to the node being built.
    std::vector<Component*> m_Scope;
    const Component* m_Configuring = nullptr;
    /// Children before their parents.
    std::vector<Component*> m_Built;
    bool m_Failed = false;
};
