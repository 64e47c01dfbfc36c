/*
 * Lays out a pooled button for each option of a choice, in a slanting row. Initialization must
 * fill the pool before UpdateUI draws from it; Hide and DisposeObject give the buttons back.
 * UpdateUI sets the direction flag without starting a routine, so the flag stays up until it is
 * cleared from outside.
 */
#include "story_engine/layers/ui_base_select.h"

#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"

namespace Quillmoor {

REGISTER_COMPONENT(UIBaseSelect);

namespace {

constexpr int kUsualOptionCount = 3;

} // namespace

void UIBaseSelectSlot::DisposeObject() {
    m_Data = {};
    PoolManager::Instance().Push<UIBaseSelectSlot>(this);
}

void UIBaseSelect::Initialization() {
    UIBaseVNLayer::Initialization();
    PoolManager::Instance().Create<UIBaseSelectSlot>(m_SelectTemplate, kUsualOptionCount);
}

void UIBaseSelect::DisposeObject() {
    GameManager::DisposeObjectList(m_List);
    UIBaseVNLayer::DisposeObject();
}

void UIBaseSelect::Hide() {
    GameManager::DisposeObjectList(m_List);
    UIBaseVNLayer::Hide();
}

void UIBaseSelect::UpdateUI(const std::vector<VNSelectData>& list, float timeLimit) {
    SetEnableDirection(true);
    Vec2 position(kSTART_POSITION_X, kSTART_POSITION_Y);
    for (const VNSelectData& option : list) {
        auto* slot = PoolManager::Instance().Pop<UIBaseSelectSlot>(&GetNode());
        // Without a slot, the options from here on get no button.
        if (!slot)
            break;
        slot->UpdateUI(option);
        slot->GetNode().SetPosition(position);
        m_List.emplace_back(slot);
        // With the default values the buttons stand at (30, -100), (100, -180) and (170, -260).
        position += Vec2(kCELL_WIDTH, -kCELL_HEIGHT);
    }
    ShowTimeLimit(timeLimit);
    Show();
}

} // namespace Quillmoor
