/*
 * Ties a touch area to a skeleton through two followers, one for a bone and one for the bounding
 * box, and goes back to its pool when disposed of.
 */
#include "story/skeleton/ui_skeleton_bounding_box.h"

#include "framework/pools/pool_manager.h"
#include "platform/animation/skeleton_followers.h"
#include "platform/scene/register.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UISkeletonBoundingBox);

void UISkeletonBoundingBox::UpdateUI(SkeletonAnimation& skeletonRenderer, std::string slotName, std::string boneName) {
    if (!slotName.empty())
        m_BoundingBoxFollower->SetSlotName(std::move(slotName));
    m_BoneFollwer->Follow(&skeletonRenderer, std::move(boneName));
    m_BoundingBoxFollower->Follow(&skeletonRenderer);
}

void UISkeletonBoundingBox::DisposeObject() {
    // Let go before the push, so that a pooled object holds no callback and follows no skeleton.
    m_OnTouchCallback = nullptr;
    m_BoneFollwer->Follow(nullptr);
    m_BoundingBoxFollower->Follow(nullptr);
    PoolManager::Instance().Push<UISkeletonBoundingBox>(this);
}
