#pragma once

#include "story_engine/records/vn_story_data.h"

/// The line in the player's language.
[[nodiscard]] std::string& LineText(Quillmoor::VNScriptData& line);
[[nodiscard]] const std::string& LineText(const Quillmoor::VNScriptData& line);

/// The name to show for a line's `NAME_CODE`: none for narration, the player's own (as a plain word), or a downloaded
/// text.
[[nodiscard]] std::string SpeakerName(int nameCode);
/// The player's name or, since a reset, the one before it. Empty for a player who never gave one.
[[nodiscard]] std::string KnownPlayerName();
