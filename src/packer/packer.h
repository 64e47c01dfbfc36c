#pragma once

#include "packer/fault.h"

#include <vector>

/// Turns the sources under "content/" and "resources/" into what the game reads. See docs/content.md.
namespace Packer {

struct Options {
    /// Holds "content/" and "resources/".
    std::filesystem::path source;
    /// Gets "content/AOS/<version>/", "content/site/" and "resources/".
    std::filesystem::path output;
    std::filesystem::path cache;
    int version = 1;
    /// For unfinished work: dangling references and repeated rows are warnings in place of errors.
    bool lenient = false;
};

struct Report {
    /// With a fault in the sources, the output is as it was.
    std::vector<Fault> errors;
    std::vector<Fault> warnings;
    std::size_t converted = 0;
    std::size_t written = 0;
    std::int64_t bundleBytes = 0;
};

[[nodiscard]] Report Pack(const Options& options);

} // namespace Packer
