#pragma once

#include <deque>
#include <optional>

namespace Quillmoor {

/// Lets items out at one per interval, and at most one a frame. Time counts only while something waits.
template <class T>
class PacedQueue {
public:
    explicit PacedQueue(float intervalSeconds) : m_Interval(intervalSeconds) {}

    void Push(T item) { m_Items.push_back(std::move(item)); }

    /// Call once a frame. Answers the oldest item when its time has come.
    [[nodiscard]] std::optional<T> Advance(float deltaTime) {
        if (m_Items.empty() || (m_Tick += deltaTime) < m_Interval)
            return std::nullopt;
        m_Tick -= m_Interval;
        T due = std::move(m_Items.front());
        m_Items.pop_front();
        return due;
    }

private:
    std::deque<T> m_Items;
    float m_Interval;
    float m_Tick = 0;
};

} // namespace Quillmoor
