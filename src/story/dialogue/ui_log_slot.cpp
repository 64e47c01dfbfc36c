/*
 * Fills a pooled backlog row from one record and fits its collider to what it shows. `UpdateUI`
 * sets texts and sprites first, then places them, then measures, since the place depends on the
 * text's width and the collider on the final bounds. `UILog` reads the height only after that, to
 * stack the next row.
 */
#include "story/dialogue/ui_log_slot.h"

#include "base/text.h"
#include "data/constants.h"
#include "framework/pools/pool_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "story/art/sprite_manager.h"
#include "story/dialogue/line_text.h"
#include "story/story_manager.h"

using namespace Quillmoor;

REGISTER_COMPONENT(UILogSlot);

void UILogSlot::UpdateUI(int index, const VNScriptData& data) {
    const bool isNarration = data.NAME_CODE == 0;
    Show();
    ShowSpeaker(data.NAME_CODE);
    m_LabelOfScript->SetColor(isNarration ? kMONOLOGUE_TEXT_COLOR : Color{});
    m_LabelOfScript->SetText(ReplaceAll(StoryManager::Instance().GetText(index), m_ScriptAccent, m_LogAccent));
    SpriteManager::Instance().UpdateScriptLog(*m_SpriteOfScriptBox, data.NAME_CODE);
    Place(isNarration || data.NAME_CODE == static_cast<int>(kCHARACTER::Player));
    FitCollider();
}

void UILogSlot::DisposeObject() {
    // `Height` reads the collider, so a row has no height from here until `UpdateUI` fits it
    // again.
    m_BoxCollider->SetSize({0, 0});
    PoolManager::Instance().Push<UILogSlot>(this);
}

float UILogSlot::Height() const {
    return m_BoxCollider->Size().y;
}

void UILogSlot::ShowSpeaker(int nameCode) {
    m_SpriteOfFrame->GetNode().SetActive(nameCode != 0);
    m_LabelOfName->SetText(SpeakerName(nameCode));
    if (nameCode != 0) {
        SpriteManager::Instance().UpdateFaceChip(*m_SpriteOfFace, nameCode);
        SpriteManager::Instance().UpdateMaxHorizontalSize(*m_SpriteOfFace, kFACE_CHIP_CELL_WIDTH);
    }
}

void UILogSlot::Place(bool isOnRight) {
    m_SpriteOfFrame->GetNode().SetPosition(isOnRight ? kRIGHT_FACE_POSITION : kLEFT_FACE_POSITION);
    // The position is the label's left edge, so the width is taken off to make a right-hand text
    // end at x 250: a text 180 wide starts at 70.
    const Vec2 topLeft = isOnRight ? kRIGHT_SCRIPT_POSITION - Vec2(m_LabelOfScript->Width(), 0) : kLEFT_SCRIPT_POSITION;
    m_LabelOfScript->GetNode().SetPosition(topLeft);
}

void UILogSlot::FitCollider() {
    const Rect bounds = WidgetBounds(GetNode()).value_or(Rect{});
    m_BoxCollider->SetCenter({0, bounds.Center().y});
    // The gap is part of the collider: bounds 70 high give a row of 80.
    m_BoxCollider->SetSize({GameManager::Instance().GameScreenSize().x, bounds.Size().y + kSPACE_HEIGHT});
}
