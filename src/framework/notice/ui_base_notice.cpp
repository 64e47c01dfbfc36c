/*
 * Fills a scroll view with one slot for each valid notice that gets one, stacked downwards.
 * `Initialization` creates the pool from which `UpdateUI` takes the slots, so it has to run first.
 * Pictures may arrive later and in any order; a height notification then has the whole stack laid
 * out again.
 */
#include "framework/notice/ui_base_notice.h"

#include "framework/layers/game_manager.h"
#include "framework/notice/notice_cache.h"
#include "framework/notice/ui_base_notice_slot.h"
#include "framework/pools/pool_manager.h"
#include "framework/util/enum_extension.h"
#include "framework/util/util_manager.h"
#include "platform/scene/register.h"
#include "platform/scene/template.h"
#include "platform/ui/scroll_view.h"

#include <algorithm>

namespace Quillmoor {

REGISTER_COMPONENT(UIBaseNotice);

bool UIBaseNotice::IsValid(const NoticeData& data, std::int64_t serverTime) {
    const bool isForUs = data.PLATFORM.empty() || data.PLATFORM == "AOS";
    return isForUs && UtilManager::Instance().IsValidTime(data.STDT, serverTime, data.EDDT);
}

bool UIBaseNotice::IsNewNotice(const std::vector<NoticeData>& list, std::int64_t serverTime) {
    // Validity is tested first, so notices outside their time or platform cost no look at the
    // disk.
    return std::ranges::any_of(
        list, [&](const NoticeData& data) { return IsValid(data, serverTime) && !HasNoticeRecord(data.IMAGE_PATH); });
}

void UIBaseNotice::Initialization() {
    QLayer::Initialization();
    CreateSlotPool();
}

void UIBaseNotice::DisposeObject() {
    QLayer::DisposeObject();
    GameManager::DisposeObjectList(m_ListSlot);
}

void UIBaseNotice::Notify(Enum value) {
    if (EnumExtension::Parse<kNOTIFY>(value) == kNOTIFY::UpdateHeight)
        UpdateSlotHeight();
}

void UIBaseNotice::UpdateUI(std::vector<NoticeData>& list, std::int64_t serverTime) {
    // Stable, so notices with an equal order number keep the order in which they came.
    std::ranges::stable_sort(list, {}, &NoticeData::ORDER_BY_ASC);
    for (const NoticeData& data : list) {
        if (UIBaseNoticeSlot* slot = IsValid(data, serverTime) ? PopSlot(m_Scrollview->GetNode()) : nullptr) {
            // The slot joins the list before it is filled: a cached picture is set within the
            // slot's `UpdateUI`, and the height notification it sends can then already count this
            // slot.
            m_ListSlot.emplace_back(slot);
            slot->UpdateUI(data);
        }
    }
    // Goes through the virtual `OnEscapeEvent`, so a derived board that overrides it also decides
    // what happens without notices.
    if (m_ListSlot.empty())
        return OnEscapeEvent();
    UpdateSlotHeight();
    m_Scrollview->ResetPosition();
}

void UIBaseNotice::UpdateUI(std::string_view json, std::int64_t serverTime) {
    std::vector<NoticeData> list;
    // Text that does not parse leaves the list empty, and a board without slots then closes as if
    // there were no notices.
    if (const auto root = ParseJson(json))
        ForEachChild(*root, [&](const std::string&, const Json& node) { list.push_back(FromJson<NoticeData>(node)); });
    UpdateUI(list, serverTime);
}

void UIBaseNotice::CreateSlotPool() {
    PoolManager::Instance().Create<UIBaseNoticeSlot>(m_NoticeSlotTemplate, 1);
}

UIBaseNoticeSlot* UIBaseNotice::PopSlot(Node& parent) {
    return PoolManager::Instance().Pop<UIBaseNoticeSlot>(&parent);
}

void UIBaseNotice::UpdateSlotHeight() {
    float y = 0;
    // Stops moving down at the first slot without a picture. Heights of 200, 0 and 150 put the
    // slots at 0, -200 and -200; once the second has 100, the third moves to -300.
    bool haveAllArrived = true;
    for (UIBaseNoticeSlot* slot : m_ListSlot) {
        slot->GetNode().SetPosition(Vec2{0, y});
        haveAllArrived = haveAllArrived && slot->GetTextureHeight() > 0;
        if (haveAllArrived)
            y -= slot->GetTextureHeight();
    }
}

} // namespace Quillmoor
