#pragma once

#include <string>

/// An on-screen countdown: starts from a value read when its widget is refreshed, and goes down in whole steps.
class Countdown {
public:
    explicit Countdown(double step = 1) : m_Step(step) {}

    void Start(double seconds);
    /// Answers whether a step has passed, and so the widget must be redrawn. It goes on below 0.
    bool Advance(float deltaTime);

    [[nodiscard]] double Remaining() const { return m_Remaining; }
    [[nodiscard]] bool HasRunOut() const { return m_Remaining < 0; }

    /// Whole units, each with at least two digits, and never below 0: "75:03", "01:15:03".
    [[nodiscard]] std::string MinutesText() const;
    [[nodiscard]] std::string HoursText(std::string_view pattern = "{0}:{1}:{2}") const;

private:
    [[nodiscard]] long long WholeSeconds() const;

    double m_Step;
    double m_Remaining = 0;
    double m_Tick = 0;
};
