#include "sdk/local/kept_secret.h"

#include "base/files.h"
#include "base/hash.h"

#include <sys/random.h>

std::string KeptSecret(const std::filesystem::path& file) {
    if (const auto kept = ReadFile(file); kept && !kept->empty())
        return *kept;

    // Not the game's random numbers: those repeat with their seed.
    Hash128 bits;
    if (::getrandom(&bits, sizeof bits, 0) != sizeof bits)
        return {};
    const std::string secret = bits.ToText();
    return WriteFile(file, secret, FileAccess::OwnerOnly) ? secret : "";
}
