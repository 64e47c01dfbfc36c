#pragma once

#include <string_view>

/// What the checks must know of the game's tables. The packer stands apart from the game, so it has its own copy.
namespace Packer {

/// The tables whose names start so are episode scripts.
inline constexpr std::string_view kScriptFolder = "Story/";

enum class EpisodeType { Prologue, Main, Critical, Gift, Ending, Special, Memory, Hidden };
enum class ConditionType { Favor = 1, Clothes, Story, Character };
enum class ItemType { None, Goods, Gift, Object, Clothes, Puzzle, Select, Random, CutScene };
enum class RewardType { Favor = 1, Item };
enum class IllustType { Illust, CutScene, Video };

} // namespace Packer
