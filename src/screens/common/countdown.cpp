/*
 * Gathers frame times into whole steps and turns what remains into text. Start sets the time,
 * Advance tells when to redraw, and the text methods round down to whole seconds.
 */
#include "screens/common/countdown.h"

#include "base/format.h"

#include <algorithm>

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

std::string TwoDigits(long long value) {
    return Format("{0:00}", value);
}

} // namespace

void Countdown::Start(double seconds) {
    m_Remaining = seconds;
    m_Tick = 0;
}

bool Countdown::Advance(float deltaTime) {
    m_Tick += deltaTime;
    if (m_Tick < m_Step)
        return false;
    // The surplus is kept, so no time is lost: with a step of 1, a tick of 1.2 leaves 0.2.
    m_Tick -= m_Step;
    m_Remaining -= m_Step;
    return true;
}

std::string Countdown::MinutesText() const {
    return Format("{0}:{1}", TwoDigits(WholeSeconds() / kMinute), TwoDigits(WholeSeconds() % kMinute));
}

std::string Countdown::HoursText(std::string_view pattern) const {
    const long long seconds = WholeSeconds();
    // 4503 seconds give 1 hour, 903 / 60 = 15 minutes and 3 seconds.
    return Format(pattern, TwoDigits(seconds / kHour), TwoDigits(seconds % kHour / kMinute),
                  TwoDigits(seconds % kMinute));
}

long long Countdown::WholeSeconds() const {
    return static_cast<long long>(std::max(m_Remaining, 0.0));
}
