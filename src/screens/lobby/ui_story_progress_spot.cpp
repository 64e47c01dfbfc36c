/*
 * Draws one pooled marker from its episode index and the story's next direction.
 */
#include "screens/lobby/ui_story_progress_spot.h"

#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/sprite.h"
#include "story/art/sprite_manager.h"
#include "story/story_manager.h"

REGISTER_COMPONENT(UIStoryProgressSpot);

void UIStoryProgressSpot::UpdateUI() {
    SpriteManager::Instance().UpdateCriticalResult(*m_SpriteOfResult, m_Index);
    const DirectionData* next = StoryManager::GetNextDirectionData();
    // With next at 12, marker 12 is lit and 13 is not; with no next direction the marker is off.
    const bool isReached = next && next->INDEX >= m_Index;
    m_SpriteOfOn->GetNode().SetActive(isReached);
    m_SpriteOfOff->GetNode().SetActive(!isReached);
}

void UIStoryProgressSpot::DisposeObject() {
    Quillmoor::PoolManager::Instance().Push<UIStoryProgressSpot>(this);
}
