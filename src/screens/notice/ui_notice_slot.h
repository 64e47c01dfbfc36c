#pragma once

#include "framework/notice/ui_base_notice_slot.h"

/// A notice banner that also tells the board when it is touched.
class UINoticeSlot final : public Quillmoor::UIBaseNoticeSlot {
public:
    void OnBtn() override;

    BOOST_DESCRIBE_CLASS(UINoticeSlot, (UIBaseNoticeSlot), (), (), ())
};
