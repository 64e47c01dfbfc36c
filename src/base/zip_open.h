#pragma once

#include <filesystem>

struct zip;

/// Opens an archive as `zip_open` does, with its flags; null when that fails. Every archive that the program opens,
/// to read or to write, is opened here: the zip library's first open fills process-wide tables without a lock, so a
/// thread that opened at the same moment could find them half filled and get a read-only archive. This lets the
/// first use happen once, under a lock, before any open goes on.
[[nodiscard]] zip* OpenZip(const std::filesystem::path& path, int flags);
