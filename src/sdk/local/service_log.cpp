/*
 * Appends one line per call, opening the file anew each time.
 */
#include "sdk/local/service_log.h"

#include "base/log.h"
#include "platform/device/device.h"

#include <fstream>

void ServiceLog::Write(std::string_view service, std::string_view what, const EventParameters& details) const {
    constexpr std::uintmax_t kFullSize = 1 << 20;
    std::error_code error;
    // No size usually means no file yet, so its folder is made. An error in these steps is not
    // reported here; the stream check at the end tells whether the line was written.
    if (const auto size = std::filesystem::file_size(m_File, error); error)
        std::filesystem::create_directories(m_File.parent_path(), error);
    else if (size > kFullSize)
        std::filesystem::rename(m_File, m_File.string() + ".old", error);

    std::ofstream file(m_File, std::ios::app);
    file << Device::Current().Now() << ' ' << service << ": " << what;
    for (const auto& [key, value] : details)
        file << ' ' << key << '=' << ToText(value);
    // The flush in endl brings a write error out before the check.
    if (!(file << std::endl))
        Log::WriteOnce(Log::Level::Warning, "Cannot write " + m_File.string());
}
