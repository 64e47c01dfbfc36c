/*
 * Lets the base banner handle the touch first, then reports it to the notice board, which keeps it
 * as a flag.
 */
#include "screens/notice/ui_notice_slot.h"

#include "framework/layers/game_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/texture_widget.h"
#include "screens/notice/ui_notice.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UINoticeSlot);

void UINoticeSlot::OnBtn() {
    UIBaseNoticeSlot::OnBtn();
    GameManager::Instance().Notify<UINotice>(UINotice::kNOTIFY::UpdateIsTouchBanner);
}
