/*
 * A notice board that differs from its base in the slots it pools and in remembering a touch.
 */
#pragma once

#include "framework/notice/ui_base_notice.h"

/// The game's notice board. The opener fills it with `UpdateUI`.
class UINotice final : public Quillmoor::UIBaseNotice {
public:
    enum class kNOTIFY { UpdateHeight, UpdateIsTouchBanner };

    void Notify(Enum value) override;

    [[nodiscard]] bool IsTouchBanner() const { return m_IsTouchBanner; }

private:
    void CreateSlotPool() override;
    Quillmoor::UIBaseNoticeSlot* PopSlot(Node& parent) override;

    // Set by a slot's message, and not set back by this class.
    bool m_IsTouchBanner = false;

    BOOST_DESCRIBE_CLASS(UINotice, (UIBaseNotice), (), (), ())
};
