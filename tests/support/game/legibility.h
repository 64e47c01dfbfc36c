#pragma once

#include <string>
#include <vector>

/// What a player would find wrong with the words on the stage now, one sentence for each fault: a missing glyph, an
/// unfilled placeholder, letters too small to read, words off the stage, words over others of their layer, or glyphs
/// drawn outside their label's box.
[[nodiscard]] std::vector<std::string> LegibilityFaults();
