/*
 * Fits the slot's box collider to the bounds of its widget after each update, and passes a tap on
 * to the story as TapStage.
 */
#include "story/stage/ui_illust_slot.h"

#include "platform/scene/register.h"
#include "story/story_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UIIllustSlot);

void UIIllustSlot::UpdateUI(const VNIllustData& data) {
    UIBaseIllustSlot::UpdateUI(data);
    const Rect bounds = WidgetBounds(m_BoxCollider->GetNode()).value_or(Rect{});
    m_BoxCollider->SetCenter(bounds.Center());
    m_BoxCollider->SetSize(bounds.Size());
}

void UIIllustSlot::OnTouch() {
    StoryManager::Instance().TapStage();
}
