/*
 * Reads a request's flags and times for the rules, and draws their random numbers.
 */
#include "server/call.h"

namespace GameServer {

bool Call::HasWatchedVideo() const {
    if (const Json* flag = FindMember(request, "AD")) {
        if (bool isSet = false; ReadJson(*flag, isSet))
            return isSet;
    }
    const int number = Get("AD");
    Require(number == 0 || number == 1, Error::BadValue);
    return number == 1;
}

bool Call::HasCome(Time moment) const {
    // A wait that ends at second 10 counts as over from second 8.
    constexpr Time kGrace = 2 * kSecond;
    return now + kGrace >= moment;
}

void Call::RepeatOrRefuse(Error code) {
    Require(isClientBehind, code);
    isRepeat = true;
}

std::int64_t Call::Draw(std::int64_t count) {
    // Both bounds are inclusive, so a count of 6 draws 0 to 5.
    return std::uniform_int_distribution<std::int64_t>(0, count - 1)(random);
}

} // namespace GameServer
