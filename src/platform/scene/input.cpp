/*
 * Moves queued events into the frame and derives the pointer and back-key state from them, leaving
 * what follows a release or back key queued.
 */
#include "platform/scene/input.h"

void Input::BeginFrame() {
    using enum InputEvent::Kind;
    DropFrame();
    m_Events.clear();
    while (m_Events.size() < m_Queued.size() && !m_Released && !m_Back) {
        // The count of events taken is also the index of the next.
        const InputEvent& event = m_Events.emplace_back(std::move(m_Queued[m_Events.size()]));
        if (event.kind == Press || event.kind == Move || event.kind == Release)
            m_Position = event.position;
        if (event.kind == Press)
            m_Held = m_Pressed = true;
        else if (event.kind == Release)
            m_Released = std::exchange(m_Held, false);
        else if (event.kind == Back)
            m_Back = true;
    }
    m_Queued.erase(m_Queued.begin(), m_Queued.begin() + std::ssize(m_Events));
    if (m_BackInterceptor && std::exchange(m_Back, false))
        RunIfSet(m_BackInterceptor);
}

void Input::DropFrame() {
    m_Pressed = m_Released = m_Back = false;
}
