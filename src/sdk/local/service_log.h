#pragma once

#include "sdk/event_parameters.h"

#include <filesystem>

/// What the local services would have sent away, a line at a time. A full log becomes "<name>.old".
class ServiceLog {
public:
    explicit ServiceLog(std::filesystem::path file) : m_File(std::move(file)) {}

    void Write(std::string_view service, std::string_view what, const EventParameters& details = {}) const;

private:
    std::filesystem::path m_File;
};
