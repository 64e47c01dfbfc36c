#pragma once

#include "base/format.h"

#include <filesystem>
#include <stdexcept>

namespace Packer {

/// Why a step cannot go on. `Pack` catches these; none leaves the library.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(std::string_view pattern, const Args&... args) : runtime_error(Format(pattern, args...)) {}
};

/// Something for an author to mend, and where.
struct Fault {
    std::filesystem::path file;
    std::string reason;

    [[nodiscard]] std::string ToText() const { return Format("{0}: {1}", file.string(), reason); }
};

} // namespace Packer
