#pragma once

#include <string>
#include <string_view>

namespace GameServer {

/// That many bytes of the system's secure randomness, in hexadecimal.
[[nodiscard]] std::string RandomHex(std::size_t bytes);

/// The SHA-256 under which a token or credential is kept. They are long and random, so there is nothing to salt.
[[nodiscard]] std::string Digest(std::string_view secret);

} // namespace GameServer
