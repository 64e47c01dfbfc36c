/*
 * Owns the node tree and drives its components through each frame. BeginFrame moves the clocks,
 * which the Time functions read, and FinishFrame then runs the phases, with due routines between
 * Update and Animate. Each phase has its own list of plain pointers to components. What is
 * destroyed along the way keeps its memory until FreeDestroyed, so those pointers can still be
 * read during the frame.
 */
#include "platform/scene/scene.h"

#include "platform/scene/time.h"

#include <algorithm>

namespace {

Node* FindActiveWithTag(Node& node, std::string_view tag) {
    // An inactive node makes all below it inactive, so its whole branch is skipped.
    if (!node.IsActiveInHierarchy())
        return nullptr;
    Node* found = node.Tag() == tag ? &node : nullptr;
    for (std::size_t i = 0; !found && i < node.Children().size(); ++i)
        found = FindActiveWithTag(*node.Children()[i], tag);
    return found;
}

} // namespace

Scene::Scene() : m_Root(new Node("Scene")) {}

Scene::~Scene() {
    Clear();
}

Node* Scene::FindWithTag(std::string_view tag) {
    return tag.empty() ? nullptr : FindActiveWithTag(*m_Root, tag);
}

void Scene::Clear() {
    while (!m_Root->Children().empty())
        m_Root->Children().back()->DestroyImmediate();
    m_Routines.Clear();
    FreeDestroyed();
}

void Scene::BeginFrame(float deltaTime) {
    m_Clocks.delta = deltaTime;
    m_Clocks.now += deltaTime;
    m_Clocks.real += deltaTime;
    ++m_Clocks.frameCount;
}

void Scene::FinishFrame() {
    const float deltaTime = m_Clocks.delta;
    // Time short of a whole step is carried over: with nothing owed, a frame of 2.5 steps runs two
    // and leaves half a step.
    for (m_FixedTimeOwed += deltaTime; m_FixedTimeOwed >= Time::kFixedStep; m_FixedTimeOwed -= Time::kFixedStep)
        RunPhase(Fixed, &Component::FixedUpdate, Time::kFixedStep);
    RunPhase(PerFrame, &Component::Update, deltaTime);
    m_Routines.RunDue();
    RunPhase(Animation, &Component::Animate, deltaTime);
    RunPhase(Late, &Component::LateUpdate, deltaTime);
    FreeDestroyed();
}

void Scene::SetFocus(bool hasFocus) {
    if (std::exchange(m_HasFocus, hasFocus) == hasFocus)
        return;
    // Listed first, since OnFocus may change the tree; the check below then skips components that
    // an earlier call has stopped.
    std::vector<Component*> components;
    m_Root->ForEach([&](const Node& node) {
        for (const auto& component : node.Components())
            components.push_back(component.get());
    });
    for (Component* component : components) {
        if (component->IsRunning())
            component->OnFocus(hasFocus);
    }
}

double Scene::TimeUntilDue() const {
    const auto& animated = m_Hooked[Animation];
    const bool isAnimating = std::ranges::any_of(animated, [](const Component* component) {
        return component && component->IsRunning() && component->IsAnimating();
    });
    return isAnimating ? 0 : m_Routines.TimeUntilDue();
}

void Scene::Enlist(Component& component) {
    for (auto& hooked : m_Hooked)
        hooked.push_back(&component);
}

void Scene::RunPhase(Phase phase, void (Component::*hook)(float), float deltaTime) {
    auto& hooked = m_Hooked[phase];
    bool hasGaps = false;
    // Components made meanwhile join at the end, and wait for the next time.
    for (std::size_t i = 0, count = hooked.size(); i < count; ++i) {
        Component& component = *hooked[i];
        if (component.m_Running && !std::exchange(component.m_Started, true))
            component.Start();
        // Asked again, because Start may have stopped the component.
        if (!component.m_Running)
            continue;
        (component.*hook)(deltaTime);
        if (std::exchange(component.m_HookIsUnused, false)) {
            // The component leaves this phase's list for good. Erasing it here would shift the
            // entries still to be visited.
            hooked[i] = nullptr;
            hasGaps = true;
        }
    }
    if (hasGaps)
        std::erase(hooked, nullptr);
}

void Scene::FreeDestroyed() {
    while (!m_Doomed.empty()) {
        // Destroying a node can doom others, so the list is taken again until it stays empty. A
        // node destroyed in the meantime reads as null.
        for (Node* node : std::exchange(m_Doomed, {})) {
            if (node)
                node->DestroyImmediate();
        }
    }
    if (m_DeadNodes.empty() && m_DeadComponents.empty())
        return;
    // This must come before the memory is freed, as it reads each component to learn whether it is
    // destroyed.
    for (auto& hooked : m_Hooked)
        std::erase_if(hooked, [](const Component* component) { return component->IsDestroyed(); });
    m_DeadComponents.clear();
    m_DeadNodes.clear();
    MarkStructureChanged();
}

float Time::Delta() {
    return Scene::Current().GetClocks().delta;
}

double Time::Now() {
    return Scene::Current().GetClocks().now;
}

double Time::Real() {
    return Scene::Current().GetClocks().real;
}

std::uint64_t Time::FrameCount() {
    return Scene::Current().GetClocks().frameCount;
}
