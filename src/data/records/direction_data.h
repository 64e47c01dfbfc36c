#pragma once

#include "base/describe.h"

#include <string>
#include <vector>

struct SceneNumberData {
    int CURRENT = 0;
    int NEXT = 0;
};
BOOST_DESCRIBE_STRUCT(SceneNumberData, (), (CURRENT, NEXT))

/// A price: an item code and an amount.
struct PayData {
    int NEED_INDEX = 0;
    int NEED_QTY = 0;
};
BOOST_DESCRIBE_STRUCT(PayData, (), (NEED_INDEX, NEED_QTY))

struct IfData {
    /// `Character` asks for nothing: it names whose episode this is.
    enum class kTYPE { Favor = 1, Clothes, Story, Character };

    kTYPE NEED_TYPE{};
    int NEED_INDEX = 0;
    int NEED_QTY = 0;
};
BOOST_DESCRIBE_STRUCT(IfData, (), (NEED_TYPE, NEED_INDEX, NEED_QTY))

/// An episode: a row of the table DIRECTION_SEQ.
struct DirectionData {
    enum class kTYPE { Prologue, Main, Critical, Gift, Ending, Special, Memory, Hidden };

    /// Whether the player meets every entry of `IF`. A costume must be worn; an episode cleared in any round.
    [[nodiscard]] bool IsCondition() const;
    /// Whether there is such an entry, and the player meets it.
    [[nodiscard]] bool IsCondition(IfData::kTYPE type, int index) const;

    int INDEX = 0;
    /// The script's name under "Scripts/Story/".
    std::string DIRECTION_FILE;
    SceneNumberData SCENE_NUMBER;
    kTYPE TYPE = kTYPE::Prologue;
    PayData PAY;
    std::vector<IfData> IF;
};
BOOST_DESCRIBE_STRUCT(DirectionData, (), (INDEX, DIRECTION_FILE, SCENE_NUMBER, TYPE, PAY, IF))
