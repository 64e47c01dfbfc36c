/*
 * Runs a component's life. Changes of its enabled state, its node's activity, its creation and its
 * end all go through RefreshRunning, which calls OnEnable or OnDisable only when the result
 * differs from before.
 */
#include "platform/scene/component.h"

#include "platform/scene/component_type.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) == enabled)
        return;
    if (m_Node->IsActiveInHierarchy())
        Scene::Current().MarkStructureChanged();
    RefreshRunning();
}

void Component::Destroy() {
    if (IsDestroyed() || m_Node->IsDestroyed())
        return;
    Scene& scene = Scene::Current();
    // The scene takes ownership, so the object outlives the hooks that End calls.
    scene.m_DeadComponents.push_back(m_Node->Detach(*this));
    scene.MarkStructureChanged();
    End();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineHandle handle = Scene::Current().m_Routines.Add(std::move(routine));
    // Finished handles are dropped here, so the list does not grow with each start.
    std::erase_if(m_OwnRoutines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    m_OwnRoutines.push_back(handle);
    RoutineRunner::Step(handle);
    // The first step may itself have destroyed the component or deactivated its node.
    if (IsDestroyed() || !m_Node->IsActiveInHierarchy())
        handle.Stop();
    return handle;
}

void Component::StopAllRoutines() {
    for (RoutineHandle& routine : std::exchange(m_OwnRoutines, {}))
        routine.Stop();
}

void Component::CallAfter(float seconds, Action action) {
    Scene::Current().m_Routines.CallAfter(seconds, Tied(std::move(action)));
}

bool Component::OnMessage(std::string_view name) {
    const Handler handler = m_ComponentType ? m_ComponentType->findHandler(*this, name) : nullptr;
    if (handler)
        handler({});
    return handler != nullptr;
}

void Component::FixedUpdate(float) {
    m_HookIsUnused = true;
}

void Component::Update(float) {
    m_HookIsUnused = true;
}

void Component::Animate(float) {
    m_HookIsUnused = true;
}

void Component::LateUpdate(float) {
    m_HookIsUnused = true;
}

void Component::Create() {
    if (IsDestroyed())
        return;
    Scene::Current().Enlist(*this);
    OnCreate();
    // Set after OnCreate, so that enabling or activating inside that hook cannot bring OnEnable
    // forward.
    m_Created = true;
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool inPlay = !IsDestroyed() && m_Node->IsActiveInHierarchy();
    // Disabling the component alone does not stop its routines.
    if (!inPlay)
        StopAllRoutines();

    const bool running = inPlay && m_Created && m_Enabled;
    if (std::exchange(m_Running, running) == running)
        return;
    Scene::Current().MarkStructureChanged();
    if (running)
        OnEnable();
    else
        OnDisable();
}

void Component::End() {
    // Marked first, so RefreshRunning sees it out of play and OnDisable comes before OnDestroy.
    GetLife()->destroyed = true;
    RefreshRunning();
    OnDestroy();
}
