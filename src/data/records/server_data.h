#pragma once

#include "data/records/version_data.h"
#include "framework/notice/notice_data.h"

#include <cstdint>
#include <vector>

/// The server's configuration, as far as it concerns this build and language.
struct ServerData {
    /// The server's time at the last sync, in epoch milliseconds. `NetworkManager::GetCurrentTime` counts on from it.
    std::int64_t DT = 0;
    /// The lowest version code that may play.
    int ESSENTIAL_VERSION = 0;
    int REVIEW_VERSION = 0;
    /// The game's page in the store.
    std::string URL;
    /// All zero when the document has no entry for this build.
    VersionData VERSION;
    std::vector<Quillmoor::NoticeData> NOTICE;
};
BOOST_DESCRIBE_STRUCT(ServerData, (), (DT, ESSENTIAL_VERSION, REVIEW_VERSION, URL, VERSION, NOTICE))
