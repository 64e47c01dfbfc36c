#pragma once

#include "base/ambient.h"
#include "platform/scene/node.h"

#include <array>

/// The tree of nodes and the part of a frame that runs their components.
class Scene : public Ambient<Scene> {
public:
    struct Clocks {
        float delta = 0;
        double now = 0;
        double real = 0;
        std::uint64_t frameCount = 0;
    };

    Scene();
    ~Scene();

    [[nodiscard]] Node& Root() { return *m_Root; }
    /// The first node with that tag that is active in the hierarchy.
    [[nodiscard]] Node* FindWithTag(std::string_view tag);
    /// Destroys every node and frees it. Not for use inside a frame.
    void Clear();

    /// Starts a frame: moves the clocks.
    void BeginFrame(float deltaTime);
    /// The rest of it: fixed steps, per-frame hooks, routines and delayed calls, animation, late hooks, freeing.
    void FinishFrame();
    /// Counts real time that is no frame's time.
    void PassRealTime(double seconds) { m_Clocks.real += seconds; }
    [[nodiscard]] const Clocks& GetClocks() const { return m_Clocks; }

    [[nodiscard]] bool HasFocus() const { return m_HasFocus; }
    /// Tells the running components, if this is a change.
    void SetFocus(bool hasFocus);
    /// The frame time that may pass before a routine or a delayed call is due, or zero while anything animates. Hooks
    /// of the other kinds say nothing of when they will act.
    [[nodiscard]] double TimeUntilDue() const;

    /// Something that can be seen has changed, so the frame must be drawn.
    void MarkChanged() { ++m_ChangeCount; }
    /// So has the set or the order of what can be seen or touched.
    void MarkStructureChanged() {
        ++m_StructureCount;
        MarkChanged();
    }
    /// Whoever keeps something derived from the scene compares these with the counts it was derived at.
    [[nodiscard]] std::uint64_t ChangeCount() const { return m_ChangeCount; }
    [[nodiscard]] std::uint64_t StructureCount() const { return m_StructureCount; }

private:
    friend class Component;
    friend class Node;

    enum Phase { Fixed, PerFrame, Animation, Late, PhaseCount };

    void Enlist(Component& component);
    void RunPhase(Phase phase, void (Component::*hook)(float), float deltaTime);
    void FreeDestroyed();

    std::unique_ptr<Node> m_Root;
    RoutineRunner m_Routines;
    /// In creation order.
    std::array<std::vector<Component*>, PhaseCount> m_Hooked;
    std::vector<Ref<Node>> m_Doomed;
    std::vector<std::unique_ptr<Node>> m_DeadNodes;
    std::vector<std::unique_ptr<Component>> m_DeadComponents;
    Clocks m_Clocks;
    float m_FixedTimeOwed = 0;
    bool m_HasFocus = true;
    std::uint64_t m_ChangeCount = 1;
    std::uint64_t m_StructureCount = 1;
};
