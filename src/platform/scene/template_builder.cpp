/*
 * Turns a tree of elements into nodes with components, depth first. BuildNode creates a node,
 * attaches its components and pushes them onto m_Scope, a stack in which descendants find the
 * components of their ancestors when they bind fields or look up handlers. CloseScope configures a
 * node's components once its children are built, and pops them. A problem sets m_Failed while the
 * walk goes on, so one pass can report several.
 */
#include "platform/scene/template_builder.h"

#include "base/log.h"
#include "platform/scene/attributes.h"
#include "platform/scene/element.h"
#include "platform/scene/scene.h"

#include <algorithm>

namespace {

/// A node without a name is called after its handler, its field or its tag.
std::string DefaultName(const Element& element) {
    for (const char* attribute : {"click", "field"}) {
        // Only the first word counts: "Open shop" gives "Open". A value without a space is used
        // whole, since substr takes npos as "to the end".
        if (const std::string* value = element.Find(attribute))
            return value->substr(0, value->find(' '));
    }
    return element.tag;
}

// Each setter runs only if its attribute is present, so the node otherwise keeps what it was
// created with, the default name included.
void ConfigureNode(Node& node, Attributes& attributes) {
    if (std::string name; attributes.Read("name", name))
        node.SetName(std::move(name));
    if (std::string tag; attributes.Read("tag", tag))
        node.SetTag(std::move(tag));
    if (int layer = 0; attributes.Read("layer", layer))
        node.SetLayer(layer);
    if (bool active = true; attributes.Read("active", active))
        node.SetActive(active);
    if (Vec3 position; attributes.Read("pos", position))
        node.SetPosition(position);
    if (Vec3 scale(1); attributes.Read("scale", scale))
        node.SetScale(scale);
    if (float degrees = 0; attributes.Read("rotation", degrees))
        node.SetRotation({0, 0, degrees});
}

const ComponentRegistry::Entry* FindElement(std::string_view tag) {
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(tag);
    // Null both for an unknown tag and for one that is registered as a component but not as an
    // element.
    return entry && entry->isElement ? entry : nullptr;
}

} // namespace

Node* TemplateBuilder::Build(const Element& root, const std::string& name, Node* parent) {
    TemplateBuilder builder;
    // BuildNode dereferences what FindElement returns, so the tag has to be tested before each
    // call: here for the root, in BuildChildren for the rest.
    if (!FindElement(root.tag)) {
        builder.Fail(root, Format("unknown element {0}", root.tag));
        return nullptr;
    }
    const Ref<Node> node = &builder.BuildNode(root, name, parent);
    if (builder.m_Failed)
        node->DestroyImmediate();
    for (Component* component : builder.m_Built)
        component->Create();
    return node;
}

bool TemplateBuilder::ReadData(const Element& root, const std::function<void(Attributes&)>& read) {
    TemplateBuilder builder;
    // The scene root stands in as the node. m_Scope stays empty, so FindHandler finds nothing for
    // such a file.
    Attributes attributes(root, Scene::Current().Root(), builder);
    read(attributes);
    attributes.FailOnLeftovers();
    return !builder.m_Failed;
}

void TemplateBuilder::Fail(const Element& element, std::string_view problem) {
    Log::ErrorOnce("{0}: {1}", element.origin, problem);
    m_Failed = true;
}

Handler TemplateBuilder::FindHandler(std::string_view name) const {
    // Nearer components were pushed later, so the search runs from the back.
    for (auto at = m_Scope.rbegin(); at != m_Scope.rend(); ++at) {
        Component& component = **at;
        Handler handler = component.m_ComponentType->findHandler(component, name);
        if (handler && &component != m_Configuring)
            return handler;
    }
    return nullptr;
}

Node& TemplateBuilder::BuildNode(const Element& element, std::string defaultName, Node* parent) {
    Node& node = Node::Create(std::move(defaultName), parent);
    Attributes attributes(element, node, *this);
    ConfigureNode(node, attributes);

    // Marks where this node's components begin. With three ancestor components open it is 3; an
    // element of two types then fills positions 3 and 4, and CloseScope cuts the stack back to 3.
    const std::size_t first = m_Scope.size();
    AddComponents(attributes, *FindElement(element.tag));
    AddNamedComponents(attributes);
    for (const std::string_view field : attributes.TakeWords("field"))
        BindField(attributes, field);
    BuildChildren(attributes);

    // These components come into scope after the children are built, so the children cannot bind
    // to them or find their handlers. Each block closes its own scope, which leaves the node's own
    // components on top again.
    attributes.ForEachChild("Add", [this](Attributes& added) {
        const std::size_t firstAdded = m_Scope.size();
        AddNamedComponents(added);
        for (const std::string_view field : added.TakeWords("field"))
            BindField(added, field);
        CloseScope(added, firstAdded);
    });
    // Has to follow BuildChildren: descendants bind the fields of these components, and CloseScope
    // reports those still unbound.
    CloseScope(attributes, first);
    attributes.FailOnLeftovers();
    return node;
}

void TemplateBuilder::AddComponents(Attributes& attributes, const ComponentRegistry::Entry& entry) {
    for (const ComponentType* type : entry.types) {
        Component& component = attributes.m_Node.Attach(type->create());
        // Must be set before the component enters the scope, because BindField and FindHandler go
        // through it for whatever they find there.
        component.m_ComponentType = type;
        m_Scope.push_back(&component);
    }
}

void TemplateBuilder::AddNamedComponents(Attributes& attributes) {
    for (const std::string_view name : attributes.TakeWords("component")) {
        // Asks the registry directly, not FindElement, so entries that are no elements are
        // accepted here too.
        if (const ComponentRegistry::Entry* entry = ComponentRegistry::Find(name))
            AddComponents(attributes, *entry);
        else
            attributes.Fail(Format("unknown component {0}", name));
    }
}

void TemplateBuilder::BindField(Attributes& attributes, std::string_view name) {
    using enum ComponentType::Binding;
    ComponentType::Binding result = NoSuchField;
    // WrongType ends the search as well: a near component that has the field but cannot take this
    // node is reported, and no farther one is tried.
    for (auto at = m_Scope.rbegin(); result == NoSuchField && at != m_Scope.rend(); ++at)
        result = (*at)->m_ComponentType->bindField(**at, name, attributes.m_Node);
    if (result == NoSuchField)
        attributes.Fail(Format("no enclosing component has a free field {0}", name));
    else if (result == WrongType)
        attributes.Fail(Format("this node has nothing of the type of {0}", name));
}

void TemplateBuilder::BuildChildren(Attributes& attributes) {
    const std::vector<Element>& children = attributes.m_Element.children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Other tags stay untaken here, for "Add" blocks and for components that read child
        // elements themselves.
        if (FindElement(children[i].tag)) {
            attributes.m_ChildIsTaken[i] = true;
            BuildNode(children[i], DefaultName(children[i]), &attributes.m_Node);
        }
    }
}

void TemplateBuilder::CloseScope(Attributes& attributes, std::size_t first) {
    // Applies to the first component of the scope only. Where the scope is empty the attribute is
    // not even read, so it remains a leftover.
    if (bool enabled = true; first < m_Scope.size() && attributes.Read("enabled", enabled))
        m_Scope[first]->SetEnabled(enabled);
    for (std::size_t i = first; i < m_Scope.size(); ++i) {
        Component& component = *m_Scope[i];
        // Lets FindHandler pass over this component, so that a name it shares with an outer one
        // leads outwards.
        m_Configuring = &component;
        component.m_ComponentType->readFields(component, attributes);
        component.Configure(attributes);
        if (const char* unbound = component.m_ComponentType->findUnboundField(component))
            attributes.Fail(Format("the field {0} is not bound", unbound));
        m_Built.push_back(&component);
    }
    // Popped together at the end, so that while one component is configured the others of the node
    // can still be found.
    m_Scope.resize(first);
}
