#pragma once

#include "base/vectors.h"
#include "platform/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

/// A place in the scene's tree: a name, a transform and the components that give it behaviour. Its parent owns it.
class Node final : public Object {
public:
    /// An empty, active node, last under `parent` or at the top level.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node();

    /// Takes the node and all below it out of play at once, and destroys them at the end of the frame.
    void Destroy();
    /// Destroys them now. Their memory, too, lasts until the frame has ended.
    void DestroyImmediate();

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    /// A number for the game's own use. The one camera draws every layer.
    [[nodiscard]] int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    /// The node's own flag.
    [[nodiscard]] bool IsActive() const { return m_Active; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    /// Top-level nodes are children of the scene's root, which alone has no parent.
    [[nodiscard]] Node* Parent() const { return m_Parent; }
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& Children() const { return m_Children; }
    /// Becomes the last child of `parent`, or of the top level, and keeps its local transform.
    void SetParent(Node* parent);
    [[nodiscard]] std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    /// The first node of that name, depth first, starting with this one.
    [[nodiscard]] Node* Find(std::string_view name);

    /// Calls `visit(Node&)` on this node and all below it, parents first. It must not change the tree.
    template <class Visit>
    void ForEach(const Visit& visit) {
        visit(*this);
        for (const auto& child : m_Children)
            child->ForEach(visit);
    }

    /// The local transform, in design pixels with y up. z is carried and does not show.
    [[nodiscard]] const Vec3& Position() const { return m_Position; }
    void SetPosition(const Vec3& position) { SetTransformPart(m_Position, position); }
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, 0)); }
    [[nodiscard]] const Vec3& Scale() const { return m_Scale; }
    void SetScale(const Vec3& scale) { SetTransformPart(m_Scale, scale); }
    void SetScale(float scale) { SetScale(Vec3(scale)); }
    /// Degrees about each axis. About z is counter-clockwise; 180 about y shows a picture mirrored.
    [[nodiscard]] const Vec3& Rotation() const { return m_Rotation; }
    void SetRotation(const Vec3& degrees) { SetTransformPart(m_Rotation, degrees); }
    void ResetTransform();

    [[nodiscard]] Affine LocalToParent() const;
    [[nodiscard]] const Affine& LocalToWorld() const;
    [[nodiscard]] Vec2 WorldPosition() const { return LocalToWorld().origin; }

    /// Adds a component and runs its creation hook.
    template <class T>
    T& Add() {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>()));
        component.Component::Create();
        return component;
    }

    /// The first component that is a T, which may also be a base class or an interface.
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// Looks on this node and then below it, inactive nodes included.
    template <class T>
    [[nodiscard]] T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < m_Children.size(); ++i)
            found = m_Children[i]->GetInChildren<T>();
        return found;
    }

    /// Looks on this node and then above it.
    template <class T>
    [[nodiscard]] T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParents<T>();
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    /// A copy of that list, for calling into components that may add or destroy others.
    [[nodiscard]] std::vector<Component*> ComponentsNow() const;

    /// Offers a named message, such as a clip's event, to each component. False when none knows it.
    bool Send(std::string_view message);

private:
    friend class Component;
    friend class Scene;
    friend class TemplateBuilder;

    explicit Node(std::string name) : m_Name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Detach(Component& component);
    std::unique_ptr<Node> LeaveParent();
    void SetTransformPart(Vec3& part, const Vec3& value);
    void InvalidateWorld();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::string m_Name, m_Tag;
    int m_Layer = 0;
    bool m_Active = true;
    bool m_ActiveInHierarchy = true;
    bool m_Doomed = false;
    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Vec3 m_Position, m_Scale{1}, m_Rotation;
    mutable Affine m_World;
    mutable bool m_WorldIsStale = true;
};
