/*
 * Converts between epoch milliseconds and calendar fields. A `DateTime` keeps its instant beside
 * the fields, so turning it back into an epoch reads that number and ignores the fields. Both
 * directions ask the device for the zone offset at the instant in question.
 */
#include "framework/util/time_extension.h"

#include "platform/device/device.h"

#include <algorithm>
#include <chrono>

namespace Quillmoor::TimeExtension {

namespace {

using namespace std::chrono;

std::int64_t WithinCalendar(std::int64_t ms) {
    constexpr milliseconds kFirst = sys_days(year(1) / January / 1).time_since_epoch();
    constexpr milliseconds kLast = sys_days(year(9999) / December / 31).time_since_epoch();
    return std::clamp(ms, kFirst.count(), kLast.count());
}

DateTime Read(std::int64_t ms, std::int64_t zoneOffset) {
    const sys_time<milliseconds> reading{milliseconds(ms + zoneOffset)};
    // `floor` rounds down even before 1970, so the time of day is never negative: -1 ms reads as
    // 23:59:59 on 1969-12-31.
    const sys_days midnight = floor<days>(reading);
    const year_month_day date(midnight);
    const hh_mm_ss time(reading - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .epochMilliseconds = ms};
}

} // namespace

std::int64_t ParseToEpoch(const DateTime& date) {
    return date.epochMilliseconds;
}

std::int64_t ParseToLocalEpoch(const DateTime& date) {
    // With a zone nine hours ahead, the instant 0 gives 32,400,000.
    return date.epochMilliseconds + Device::Current().UtcOffset(date.epochMilliseconds);
}

DateTime ParseToGMTTime(std::int64_t ms) {
    return Read(WithinCalendar(ms), 0);
}

DateTime ParseToLocalTime(std::int64_t ms) {
    // Limiting first keeps the later addition of the offset from overflowing on extreme input.
    ms = WithinCalendar(ms);
    return Read(ms, Device::Current().UtcOffset(ms));
}

} // namespace Quillmoor::TimeExtension
