/*
 * Keeps the tree of nodes, in which a parent owns its children, and two cached values that depend
 * on the ancestors. Activity is spread down the tree at once: first the flags, then the
 * components' hooks. The world transform is only marked stale, and worked out on the next read.
 * Destroyed nodes pass to the scene, so their memory outlasts the hooks that still run.
 */
#include "platform/scene/node.h"

#include "platform/scene/scene.h"

#include <algorithm>
#include <glm/trigonometric.hpp>

namespace {

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* item) {
    // The item must be in the list, as the result is used unchecked. Its pointer is moved out
    // before the erase, which would otherwise delete it.
    const auto found = std::ranges::find(owners, item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> extracted = std::move(*found);
    owners.erase(found);
    return extracted;
}

/// How wide a flat thing looks after turning about an axis that lies in the screen.
float Foreshortening(float degrees) {
    // 60 degrees gives 0.5. The common case of no turn skips the cosine.
    return degrees == 0 ? 1 : std::cos(glm::radians(degrees));
}

} // namespace

Node& Node::Create(std::string name, Node* parent) {
    if (!parent)
        parent = &Scene::Current().Root();
    Node& node = *parent->m_Children.emplace_back(new Node(std::move(name)));
    node.m_Parent = parent;
    node.m_ActiveInHierarchy = parent->m_ActiveInHierarchy;
    // A node created below a destroyed one counts as destroyed from the start.
    node.GetLife()->destroyed = parent->IsDestroyed();
    return node;
}

Node::~Node() = default;

void Node::Destroy() {
    // The exchange lets only the first call through, so the node is queued once.
    if (IsDestroyed() || std::exchange(m_Doomed, true))
        return;
    Scene::Current().m_Doomed.emplace_back(this);
    ForEach([](Node& node) {
        for (const auto& component : node.m_Components)
            component->CutTies();
    });
    // A doomed node counts as inactive, so OnDisable runs now, while the node is not yet marked
    // destroyed.
    RefreshActivity();
}

void Node::DestroyImmediate() {
    m_Doomed = true;
    RefreshActivity();
    // Checked after the refresh, because a hook that ran in it may have destroyed this node
    // already.
    if (IsDestroyed())
        return;

    // Everything below is marked and collected before the first End, as hooks may change the tree.
    // The marks also keep a hook from detaching a component that is still waiting in this list.
    std::vector<Component*> components;
    ForEach([&](Node& node) {
        node.GetLife()->destroyed = true;
        for (const auto& component : node.m_Components)
            components.push_back(component.get());
    });
    Scene::Current().m_DeadNodes.push_back(LeaveParent());
    for (Component* component : components)
        component->End();
}

void Node::SetActive(bool active) {
    m_Active = active;
    RefreshActivity();
}

void Node::SetParent(Node* parent) {
    if (!parent)
        parent = &Scene::Current().Root();
    if (IsDestroyed() || parent->IsDestroyed())
        return;
    parent->m_Children.push_back(LeaveParent());
    // Set only after LeaveParent, which clears it.
    m_Parent = parent;
    InvalidateWorld();
    // A move between two active parents changes no activity flag, so the refresh below would not
    // report it.
    if (m_ActiveInHierarchy)
        Scene::Current().MarkStructureChanged();
    RefreshActivity();
}

std::size_t Node::SiblingIndex() const {
    const auto& siblings = m_Parent->m_Children;
    return static_cast<std::size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(std::size_t index) {
    if (!m_Parent)
        return;
    auto& siblings = m_Parent->m_Children;
    auto self = Extract(siblings, this);
    // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C.
    // One that is too large means the end.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
    Scene::Current().MarkStructureChanged();
}

// Searches depth first, so among equal names this node wins, then the earlier child's whole
// branch.
Node* Node::Find(std::string_view name) {
    Node* found = m_Name == name ? this : nullptr;
    for (std::size_t i = 0; !found && i < m_Children.size(); ++i)
        found = m_Children[i]->Find(name);
    return found;
}

void Node::ResetTransform() {
    SetPosition(Vec3());
    SetScale(1);
    SetRotation(Vec3());
}

Affine Node::LocalToParent() const {
    // The axes cross over: a turn about y narrows the width, one about x the height.
    const Vec2 turned(Foreshortening(m_Rotation.y), Foreshortening(m_Rotation.x));
    return Affine::From(Vec2(m_Position), m_Rotation.z, Vec2(m_Scale) * turned);
}

const Affine& Node::LocalToWorld() const {
    // The parent's call refreshes stale ancestors first, so a node that is up to date never lies
    // below a stale one. InvalidateWorld relies on that when it stops early.
    if (std::exchange(m_WorldIsStale, false))
        m_World = m_Parent ? m_Parent->LocalToWorld() * LocalToParent() : LocalToParent();
    return m_World;
}

std::vector<Component*> Node::ComponentsNow() const {
    std::vector<Component*> components;
    components.reserve(m_Components.size());
    for (const auto& component : m_Components)
        components.push_back(component.get());
    return components;
}

bool Node::Send(std::string_view message) {
    bool known = false;
    // Goes through a copy, since a message may attach or destroy components. Those destroyed on
    // the way are skipped, and the rest hear the message even after one has answered.
    for (Component* component : ComponentsNow()) {
        if (!component->IsDestroyed() && component->OnMessage(message))
            known = true;
    }
    return known;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->m_Node = this;
    component->GetLife()->destroyed = IsDestroyed();
    return *m_Components.emplace_back(std::move(component));
}

std::unique_ptr<Component> Node::Detach(Component& component) {
    return Extract(m_Components, &component);
}

std::unique_ptr<Node> Node::LeaveParent() {
    return Extract(std::exchange(m_Parent, nullptr)->m_Children, this);
}

void Node::SetTransformPart(Vec3& part, const Vec3& value) {
    if (part == value)
        return;
    part = value;
    InvalidateWorld();
    if (m_ActiveInHierarchy)
        Scene::Current().MarkChanged();
}

void Node::InvalidateWorld() {
    // Below a stale node everything is stale already.
    if (std::exchange(m_WorldIsStale, true))
        return;
    for (const auto& child : m_Children)
        child->InvalidateWorld();
}

void Node::RefreshActivity() {
    // Hooks may change the tree, so they run only when every flag is right.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // RefreshRunning reads the flags as they are at that moment, so changes made by an earlier
    // hook are respected.
    for (Component* component : affected)
        component->RefreshRunning();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = m_Active && !m_Doomed && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    // Children look only at this flag and their own, so if it stays the same, nothing below can
    // change.
    if (std::exchange(m_ActiveInHierarchy, active) == active)
        return;
    Scene::Current().MarkStructureChanged();
    for (const auto& component : m_Components)
        affected.push_back(component.get());
    for (const auto& child : m_Children)
        child->SpreadActivity(affected);
}
