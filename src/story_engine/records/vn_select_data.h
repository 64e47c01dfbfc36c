#pragma once

#include "story_engine/records/vn_story_data.h"

namespace Quillmoor {

/// A price. Both 0 is free.
struct VNSelectPayData {
    int NEED_INDEX = 0;
    int NEED_QTY = 0;
};
BOOST_DESCRIBE_STRUCT(VNSelectPayData, (), (NEED_INDEX, NEED_QTY))

struct VNIfData {
    int NEED_TYPE = 0;
    int NEED_INDEX = 0;
    int NEED_QTY = 0;
};
BOOST_DESCRIBE_STRUCT(VNIfData, (), (NEED_TYPE, NEED_INDEX, NEED_QTY))

/// A row of the choice table: one option of a choice.
struct VNSelectData {
    int GROUP_CODE = 0;
    int SELECT_INDEX = 0; ///< Names the option across all episodes.
    int BUTTON_INDEX = 0; ///< The record whose line is the button's text. The option's own lines follow it.
    bool AD = false;      ///< Paid for with a rewarded video.
    bool OR = false;
    std::vector<VNIfData> IF;
    VNSelectPayData PAY;
    std::vector<VNRewardData> REWARD;
};
BOOST_DESCRIBE_STRUCT(VNSelectData, (), (GROUP_CODE, SELECT_INDEX, BUTTON_INDEX, AD, OR, IF, PAY, REWARD))

/// A region of a prompt, in design pixels from the top left.
struct VNInferenceData {
    int GROUP_CODE = 0;
    int INDEX = 0; ///< The answer that a tap on it gives.
    int X = 0;
    int Y = 0;
    int WIDTH = 0;
    int HEIGHT = 0;
};
BOOST_DESCRIBE_STRUCT(VNInferenceData, (), (GROUP_CODE, INDEX, X, Y, WIDTH, HEIGHT))

} // namespace Quillmoor
