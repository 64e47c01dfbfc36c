#pragma once

#include <string_view>

/// Whether the bytes are one whole PNG file that keeps every rule of the format: the signature; chunks that each have
/// their right checksum, from one IHDR first to IEND last, in the order that the format asks, where whatever follows
/// IEND is no part of the file and is passed over, as decoders do;
/// a header and a palette that make sense; and one zlib stream, whole and with its right checksum, that holds exactly
/// the picture's rows. Pictures from outside must pass this before they are decoded.
[[nodiscard]] bool KeepsPngRules(std::string_view bytes);
