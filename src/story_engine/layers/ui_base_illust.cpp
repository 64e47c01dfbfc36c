/*
 * Keeps one slot for each image name and reuses it when a later record names the same image. A
 * record with illustrations starts a direction that waits until no slot is in progress, while an
 * empty one hides the layer, releases the slots and continues at once.
 */
#include "story_engine/layers/ui_base_illust.h"

#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"

#include <algorithm>

namespace Quillmoor {

REGISTER_COMPONENT(UIBaseIllust);

void UIBaseIllust::Initialization() {
    UIBaseVNLayer::Initialization();
    PoolManager::Instance().Create<UIBaseIllustSlot>(m_IllustSlotTemplate, 1);
}

void UIBaseIllust::DisposeObject() {
    CancelDirection();
    ReleaseSlots();
    UIBaseVNLayer::DisposeObject();
}

void UIBaseIllust::ReleaseSlots() {
    GameManager::DisposeObjectList(m_List);
}

void UIBaseIllust::UpdateUI(const std::vector<VNIllustData>& list, Action endCallback) {
    TakeContinuation(std::move(endCallback));
    if (list.empty()) {
        Hide();
        ReleaseSlots();
        return ExecuteEndCallback();
    }
    BeginDirection();
    for (const VNIllustData& illust : list) {
        // An image named twice in one record lands on the same slot, and the second entry cuts the
        // first one's effect short.
        if (UIBaseIllustSlot* slot = SlotFor(illust.IMAGE_NAME))
            slot->UpdateUI(illust);
    }
    RunDirection(WaitForSlots());
}

UIBaseIllustSlot* UIBaseIllust::SlotFor(std::string_view imageName) {
    for (UIBaseIllustSlot* held : m_List) {
        if (held->IsSame(imageName))
            return held;
    }
    auto* slot = PoolManager::Instance().Pop<UIBaseIllustSlot>(&GetNode());
    if (slot)
        m_List.emplace_back(slot);
    return slot;
}

// Goes by the record's type, so a video record counts even if its slot shows it as a picture.
bool UIBaseIllust::HoldsVideo() const {
    return std::ranges::any_of(m_List, &UIBaseIllustSlot::IsVideo);
}

Routine UIBaseIllust::WaitForSlots() {
    co_await Until([&] { return std::ranges::none_of(m_List, &UIBaseIllustSlot::IsProgress); });
}

void UIBaseIllust::EndDirection() {
    // One video is enough to release every slot, pictures included.
    if (HoldsVideo()) {
        ReleaseSlots();
        Hide();
    }
    UIBaseVNLayer::EndDirection();
}

void UIBaseIllust::FinishDirection() {
    if (!EnableDirection() || HoldsVideo())
        return;
    for (UIBaseIllustSlot* slot : m_List)
        slot->FinishDirection();
    EndDirection();
}

} // namespace Quillmoor
