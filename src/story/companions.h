#pragma once

#include "data/constants.h"

#include <optional>

/// The place of characters 2 to 5, who have rooms, favour and diary pages, from 0. None for anybody else.
[[nodiscard]] constexpr std::optional<int> CompanionPlace(int characterIndex) {
    constexpr int kFirst = static_cast<int>(kCHARACTER::Char2), kLast = static_cast<int>(kCHARACTER::Char5);
    if (characterIndex < kFirst || characterIndex > kLast)
        return std::nullopt;
    return characterIndex - kFirst;
}
