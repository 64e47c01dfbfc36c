#pragma once

#include "base/describe.h"

#include <cstdint>
#include <string>

namespace Quillmoor {

/// One banner of the notice board.
struct NoticeData {
    std::string APP_EVENT;
    /// What a touch opens, if anything.
    std::string AOS_URL, IOS_URL;
    /// The first and the last moment at which it shows, in epoch milliseconds. From 0 to 0 is always.
    std::int64_t STDT = 0, EDDT = 0;
    int ORDER_BY_ASC = 0;
    /// Empty for every platform.
    std::string PLATFORM;
    /// The address of a PNG.
    std::string IMAGE_PATH;
};
BOOST_DESCRIBE_STRUCT(NoticeData, (), (APP_EVENT, AOS_URL, IOS_URL, STDT, EDDT, ORDER_BY_ASC, PLATFORM, IMAGE_PATH))

} // namespace Quillmoor
