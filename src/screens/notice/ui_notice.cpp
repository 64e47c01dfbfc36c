/*
 * Supplies the game's own banner slots to the base notice board and handles the messages sent to
 * it. One has the slot heights updated, the other records that a banner was touched.
 */
#include "screens/notice/ui_notice.h"

#include "framework/pools/pool_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/register.h"
#include "platform/scene/template.h"
#include "platform/ui/scroll_view.h"
#include "screens/notice/ui_notice_slot.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UINotice);

void UINotice::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::UpdateHeight: UpdateSlotHeight(); break;
    case kNOTIFY::UpdateIsTouchBanner: m_IsTouchBanner = true; break;
    }
}

void UINotice::CreateSlotPool() {
    PoolManager::Instance().Create<UINoticeSlot>(m_NoticeSlotTemplate, 1);
}

UIBaseNoticeSlot* UINotice::PopSlot(Node& parent) {
    return PoolManager::Instance().Pop<UINoticeSlot>(&parent);
}
