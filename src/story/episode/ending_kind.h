#pragma once

/// The endings on offer. A companion's value is the character's number.
enum class EndingKind { Normal = 0, Char2 = 2, Char3 = 3, Char4 = 4, Char5 = 5, Hidden = 6 };
