#pragma once

#include <cstdint>

namespace Quillmoor {

/// An instant, with what a calendar and a clock read at it in some time zone. Months and days count from 1.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    /// Since 1970-01-01 00:00 UTC.
    std::int64_t epochMilliseconds = 0;
};

/// Times from outside that lie beyond the years 1 to 9999 count as those limits.
namespace TimeExtension {

[[nodiscard]] std::int64_t ParseToEpoch(const DateTime& date);
/// The device's wall-clock reading at that instant, counted from 1970 as if it were UTC.
[[nodiscard]] std::int64_t ParseToLocalEpoch(const DateTime& date);

[[nodiscard]] DateTime ParseToGMTTime(std::int64_t ms);
[[nodiscard]] DateTime ParseToLocalTime(std::int64_t ms);

} // namespace TimeExtension

} // namespace Quillmoor
