/*
 * Draws the player's way through the story as a bar with a spot for each critical episode. The
 * spots are added and placed once, on initialization. Showing the layer, or either notification,
 * then sets the width of the bar and has the spots update themselves.
 */
#include "screens/lobby/ui_story_progress.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "framework/util/enum_extension.h"
#include "platform/scene/register.h"
#include "platform/ui/sprite.h"
#include "screens/common/cells.h"
#include "screens/lobby/ui_story_progress_spot.h"
#include "story/story_manager.h"

#include <algorithm>

using namespace Quillmoor;

REGISTER_COMPONENT(UIStoryProgress);

namespace {

constexpr float kBarHeight = 24;

/// Those of this round that lie on the story line.
int CountClearedEpisodes() {
    const StoryData* story = DataManager::Instance().UserStoryData();
    if (!story)
        return 0;
    // Clears from another round do not count, so a new round starts with an empty bar. Gifts and
    // memories are left out too.
    return static_cast<int>(std::ranges::count_if(story->CLEAR, [&](const UserClearData& clear) {
        const auto type = StoryManager::GetDirectionType(clear.INDEX);
        return clear.ROUND == story->ROUND && type != DirectionData::kTYPE::Gift &&
               type != DirectionData::kTYPE::Memory;
    }));
}

} // namespace

void UIStoryProgress::Initialization() {
    QLayer::Initialization();
    StayPassive();
    PoolManager::Instance().Create<UIStoryProgressSpot>(Constants::kTEMPLATE_UI_LOBBY_PROGRESS_SPOT, 1);
    AddSpots();
    UpdateProgress();
}

void UIStoryProgress::Show() {
    QLayer::Show();
    UpdateProgress();
}

void UIStoryProgress::Notify(Enum value) {
    switch (EnumExtension::Parse<kNOTIFY>(value)) {
    case kNOTIFY::UpdateProgress:
    case kNOTIFY::CatchUp: return UpdateProgress();
    }
}

void UIStoryProgress::DisposeObject() {
    GameManager::DisposeObjectList(m_List);
    QLayer::DisposeObject();
}

void UIStoryProgress::AddSpots() {
    for (const DirectionData* episode : StoryManager::GetDirectionDatas(DirectionData::kTYPE::Critical, false)) {
        AddCell<UIStoryProgressSpot>(m_List, *m_TransOfCriticalSpot, [&](UIStoryProgressSpot& spot) {
            spot.SetIndex(episode->INDEX);
            // The order is scaled by the bar's width, so a value of 0.5 puts the spot half a bar's
            // width from the origin of its parent.
            spot.GetNode().SetPosition(Vec2{StoryManager::GetOrderStoryLine(episode->INDEX) * kBAR_WIDTH, 0});
        });
    }
}

void UIStoryProgress::UpdateBar() {
    const int total = StoryManager::GetCountStoryLine();
    if (total == 0)
        Log::ErrorOnce("The story line has no episodes");
    // Multiplying before dividing keeps the fraction, as 3 / 10 in whole numbers is 0: 3 of 10 on
    // a bar 500 wide gives 150. A count above the total is capped at the full width, and a total
    // of 0 gives an empty bar instead of a division by zero.
    const int width = total > 0 ? std::min(CountClearedEpisodes(), total) * kBAR_WIDTH / total : 0;
    m_SpriteOfBar->SetSize({static_cast<float>(width), kBarHeight});
}

void UIStoryProgress::UpdateProgress() {
    UpdateBar();
    for (UIStoryProgressSpot* spot : m_List)
        spot->UpdateUI();
}
