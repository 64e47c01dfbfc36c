/*
 * Keeps the episode's lines in one static list and lays them out as pooled rows when the layer
 * opens. `UIScript` adds a record before it shows it, and `StoryManager::Prepare` empties the list
 * for the next episode.
 */
#include "story/dialogue/ui_log.h"

#include "data/sounds.h"
#include "framework/layers/game_manager.h"
#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/scroll_view.h"
#include "story/dialogue/line_text.h"
#include "story/dialogue/ui_log_slot.h"

#include <algorithm>

using namespace Quillmoor;

REGISTER_COMPONENT(UILog);

void UILog::AddLog(int index, const VNScriptData& data) {
    // The first entry for an index stays, so a record that comes up again adds no second row.
    if (!LineText(data).empty() && std::ranges::count(*m_DicOfLog, index, &Entry::first) == 0)
        m_DicOfLog->emplace_back(index, data);
}

void UILog::Initialization() {
    QLayer::Initialization();
    PoolManager& pools = PoolManager::Instance();
    pools.Create<UILogSlot>(Constants::kTEMPLATE_UI_STORY_LOG_SLOT, 1);
    float offset = 0;
    for (const auto& [index, line] : *m_DicOfLog) {
        if (auto* row = pools.Pop<UILogSlot>(&m_ScrollView->GetNode())) {
            row->UpdateUI(index, line);
            row->GetNode().SetPosition(Vec2(0, -offset));
            m_ListOfLog.emplace_back(row);
            // Rows differ in height: 60 and then 80 put the first three at y 0, -60 and -140.
            offset += row->Height();
        }
    }
    m_ScrollView->ResetPosition();
}

void UILog::OnEscapeEvent() {
    PlayCancel();
    Close();
}

void UILog::DisposeObject() {
    GameManager::DisposeObjectList(m_ListOfLog);
    QLayer::DisposeObject();
}
