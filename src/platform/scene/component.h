#pragma once

#include "base/describe.h"
#include "base/event.h"
#include "base/vectors.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

#include <string_view>

class Attributes;
class Node;
struct ComponentType;

/// Behaviour on a node. Subclasses override the hooks they need.
class Component : public Object {
public:
    virtual ~Component() = default;

    [[nodiscard]] Node& GetNode() const { return *m_Node; }

    [[nodiscard]] bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy. Only then do the frame, focus and touch hooks run.
    [[nodiscard]] bool IsRunning() const { return m_Running; }

    /// Removes this component at once. Its node stays, and its memory lasts until the frame has ended.
    void Destroy();

    /// Runs the routine's first step now. It ends, without resuming, when the node is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `action` in a later frame, even if the node is inactive by then. It is tied to this component.
    void CallAfter(float seconds, Action action);

    /// Wraps a callback so that it does nothing once this component is destroyed or has gone back to its pool.
    template <class Callback>
    [[nodiscard]] auto Tied(Callback callback) const {
        return [life = GetLife(), cut = GetLife()->tiesCut, callback = std::move(callback)](auto&&... args) {
            if (!life->destroyed && life->tiesCut == cut)
                callback(std::forward<decltype(args)>(args)...);
        };
    }
    /// Drops every callback tied so far.
    void CutTies() { ++GetLife()->tiesCut; }

    /// Takes this component's settings from its template element. Children are built by then. Described fields are
    /// read without it.
    virtual void Configure(Attributes&) {}
    /// By default calls the described member function of that name, and answers whether there is one.
    virtual bool OnMessage(std::string_view name);

    /// Touches, from the UI toolkit. `delta` is in design pixels.
    virtual void OnPress(bool /*isDown*/) {}
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnClick() {}

protected:
    Component() = default;

    /// Runs inside instantiation, active or not, after the fields are bound and after the children's.
    virtual void OnCreate() {}
    /// When `IsRunning` turns true, and false.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Once, before the first frame hook.
    virtual void Start() {}
    virtual void OnFocus(bool /*hasFocus*/) {}

private:
    friend class Node;
    friend class Scene;
    friend class TemplateBuilder;

    // The frame hooks, in the order of a frame. One that is not overridden takes itself off the scene's list.
    virtual void FixedUpdate(float deltaTime);
    virtual void Update(float deltaTime);
    /// For clips, tweens and particles: after the routines.
    virtual void Animate(float deltaTime);
    /// Whether the animation hook may change what is seen, or send events, in the coming frames. While none does and no
    /// routine is due, frames may come less often.
    [[nodiscard]] virtual bool IsAnimating() const { return true; }
    virtual void LateUpdate(float deltaTime);

    void Create();
    void RefreshRunning();
    void End();

    Node* m_Node = nullptr;
    const ComponentType* m_ComponentType = nullptr;
    std::vector<RoutineHandle> m_OwnRoutines;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_HookIsUnused = false;

    BOOST_DESCRIBE_CLASS(Component, (), (), (), ())
};
